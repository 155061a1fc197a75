#pragma once

/// The rows of the localisation table, Assets/Table/Text.txt, by the screen that shows them.
/// The numbers are the table's first column. Tutorial pages own the rows from 600 up.
enum class TextId : int {
    /// Leaves a dialog's title or notice empty.
    None = -1,

    // Buttons used everywhere
    Ok = 400,
    Cancel = 401,
    Yes = 402,
    No = 403,
    Claim = 404,
    Close = 405,
    Skip = 406,
    WatchVideo = 407,
    Free = 408,
    NoThanks = 409,
    Next = 23,
    Quit = 37,
    KeepPlaying = 38,

    // Title screen and consent panel
    ConsentTitle = 410,
    ConsentInfo = 411,
    ConsentPrivacy = 412,
    ConsentService = 413,
    Continue = 414,
    Loading = 415,
    Play = 416,

    // World map
    PlayLevelFormat = 362,  ///< {0} is the stage number.
    FreeCoins = 423,
    Share = 424,
    MoreGames = 425,

    // In-game screen
    Level = 39,
    Moves = 430,
    Score = 431,
    BonusTime = 432,
    TapToSkip = 433,
    LowMovesWarning = 434,
    JellyMonPrompt = 435,
    StageCleared = 436,
    StageLoadFailed = 437,

    // Captions over the field, from mild praise to wild, then the shuffle
    Praise1 = 440,
    Praise2 = 441,
    Praise3 = 442,
    Praise4 = 443,
    Praise5 = 444,
    Praise6 = 445,
    Shuffling = 446,

    // Boosters; the names are in the order of the booster bar
    HammerName = 450,
    CrossBombName = 451,
    ThunderName = 452,
    ItemBuyTitle = 185,
    ItemBuyButton = 186,

    // Mission window
    MissionTitle = 42,
    MissionInfo = 43,
    ExtraMovesOffer = 290,
    ExtraMovesButton = 291,

    // Result window
    ScorePrefix = 57,  ///< The score is appended.
    NextLevel = 460,
    GetMoreCoins = 461,
    Reward = 462,

    // Continue window; the six offers are in the order of GameContinueType
    OutOfMoves = 44,
    TimeBombWentOff = 47,
    GiveUp = 45,
    OfferMoves = 470,
    OfferMovesBomb = 471,
    OfferMovesBombRainbow = 472,
    OfferFuse = 473,
    OfferFuseBomb = 474,
    OfferFuseBombRainbow = 475,

    // Game-over and pause windows
    GameOverInfo = 40,
    TryAgain = 476,
    PauseTitle = 54,
    Resume = 55,
    Replay = 204,
    Music = 477,
    Effects = 478,

    // Rewards and the shop
    GiftTitle = 8,
    GiftInfo = 9,
    GiftButton = 10,
    RewardTitle = 18,
    DailyRewardTitle = 119,
    DailyRewardInfo = 480,
    FreeRewardTitle = 288,
    FreeRewardInfo = 289,
    NoVideoReady = 199,
    StarBoxTitle = 481,
    StarBoxInfo = 482,
    StarBoxTap = 483,
    DoubleReward = 484,
    ShopTitle = 129,
    ShopInfo = 485,
    YourCoins = 486,
    CoinBankInfo = 487,

    // Notices and requests
    NoticeTitle = 190,
    DontShowAgain = 490,
    RateTitle = 5,
    RateInfo = 6,
    RateButton = 7,
    ShareInfo = 223,
    QuitTitle = 35,
    QuitInfo = 36,

    // Settings
    SettingsTitle = 19,
    HowToPlay = 21,
    Support = 22,
    Language = 184,
    PrivacyPolicy = 239,
    TermsOfService = 240,
    Notifications = 491,
    LicencesTitle = 492,
    LicencesInfo = 493,

    // How-to-play pages
    HowToMatch = 500,    ///< Three in a line.
    HowToLines = 501,    ///< Four in a line; the butterfly's square.
    HowToBombs = 502,    ///< L and T shapes.
    HowToRainbow = 503,  ///< Five in a line.
    HowToCombine = 504,  ///< Two special pieces swapped.
    HowToGoals = 505,    ///< Goals, moves and stars.

    // Cloud save
    CloudCopy = 540,
    Save = 187,
    Load = 188,
    SaveQuestion = 191,
    SaveDone = 192,
    SaveFailed = 193,  ///< An error number is appended.
    LoadQuestion = 194,
    LoadDone = 195,
    LoadFailed = 196,  ///< An error number is appended.

    // Game services
    Leaderboards = 0,
    Achievements = 1,
    SignOut = 34,
    ServicesTitle = 510,
    ServicesLocalNote = 511,
    BoardBestScore = 512,
    BoardStage = 513,
    BoardStars = 514,
    NoScoreYet = 515,
    Unlocked = 516,
    Locked = 517,
    AchievementStageFormat = 518,  ///< {0} is the threshold, here and in the next three.
    AchievementStarsFormat = 519,
    AchievementComboFormat = 520,
    AchievementScoreFormat = 521,

    // The house card shown in place of advertisements
    AdLabel = 530,
    AdHouseTitle = 531,
    AdHouseInfo = 532,
    AdBannerInfo = 533,
    AdRewardInFormat = 534,  ///< {0} is the seconds left.
    AdCloseInFormat = 535,   ///< {0} is the seconds left.
    AdRewardEarned = 536,

    // The tutorial
    TutorialSwap = 600,
    TutorialGoals = 601,
    TutorialMoves = 602,
    TutorialMakeLine = 603,
    TutorialLine = 604,
    TutorialMakeButterfly = 605,
    TutorialButterfly = 606,
    TutorialMakeBomb = 607,
    TutorialBomb = 608,
    TutorialMakeCross = 609,
    TutorialCross = 610,
    TutorialMakeRainbow = 611,
    TutorialRainbow = 612,
    TutorialCombine = 613,
    TutorialCombined = 614,
    TutorialPickHammer = 615,
    TutorialUseHammer = 616,
    TutorialPickCrossBomb = 617,
    TutorialUseCrossBomb = 618,
    TutorialPickThunder = 619,
    TutorialUseThunder = 620,
    TutorialWafer = 621,
    TutorialBread = 622,
    TutorialFood = 623,
    TutorialLollyCage = 624,
    TutorialDonut = 625,
    TutorialFlow = 626,
    TutorialIceCage = 627,
    TutorialJam = 628,
    TutorialStele = 629,
    TutorialJellyBear = 630,
    TutorialFixedBlock = 631,
    TutorialWarp = 632,
    TutorialSpiral = 633,
    TutorialIceCream = 634,
    TutorialBelt = 635,
    TutorialTimeBomb = 636,
    TutorialCracker = 637,
    TutorialCake = 638,
    TutorialBottleCage = 639,
    TutorialMystery = 640,
    TutorialSmallTree = 641,
    TutorialCreator = 642,
    TutorialChameleon = 643,
    TutorialJellyMon = 644,
    TutorialJellyMonAim = 645,
    TutorialRing = 646,
    TutorialIceCreamSource = 647,
    TutorialMagicColor = 648,
    TutorialJewelTree = 649,
    TutorialGhost = 650,
    TutorialSpring = 651,
    TutorialNext = 652,
    TutorialDone = 653,
    TutorialOnlyPageDone = 654,
};

/// A member of a family whose rows follow one another.
constexpr TextId Offset(TextId first, int by) {
    return static_cast<TextId>(static_cast<int>(first) + by);
}
