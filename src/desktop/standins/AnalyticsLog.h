#pragma once

#include <filesystem>

#include "services/ServiceClients.h"

/// The local stand-in for the analytics and revenue services: a file with one JSON object to a line. When it
/// is full it takes the place of NAME.old, so that there are never more than two.
class AnalyticsLog final : public AnalyticsClient, public RevenueClient {
public:
    static constexpr uintmax_t kMostBytes = uintmax_t{512} * 1024;

    explicit AnalyticsLog(std::filesystem::path file) : m_File(std::move(file)) {}

    void CheckDependencies(std::function<void(std::optional<std::string>)> done) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void RecordAdRevenue(const std::string& source, double amount, const std::string& currency) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path m_File;
};
