/*
 * Appends each event or ad payment to a file as one line of JSON with the time in UTC. LineOf
 * builds the line and Append writes it, opening the file anew each time and moving it aside once
 * it would grow past its limit.
 */
#include "desktop/standins/AnalyticsLog.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "services/AnswerLater.h"

namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(const Json& members) {
    const std::time_t now = std::chrono::system_clock::to_time_t(CurrentDevice().clock.Now());
    Json record = {{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now))}};
    record.update(members);
    // Bytes that aren't UTF-8 are replaced; by default dump would throw on them.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

void AnalyticsLog::CheckDependencies(std::function<void(std::optional<std::string>)> done) {
    // Tested now but reported later, so the answer tells how things stood at the call.
    const bool isWritable = access(m_File.parent_path().c_str(), W_OK) == 0;
    AnswerLater([done, isWritable] {
        done(isWritable ? std::nullopt : std::optional("its folder is not writable"));
    });
}

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Append(LineOf({{"event", name}, {"parameter", parameter}, {"value", value}}));
}

void AnalyticsLog::RecordAdRevenue(const std::string& source, double amount, const std::string& currency) {
    Append(LineOf({{"revenue", amount}, {"currency", currency}, {"source", source}}));
}

/// A line that can't be written is lost; the game is never told.
void AnalyticsLog::Append(const std::string& line) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(m_File, error);
    // A missing file gives an error here and is created below. A full one replaces the previous
    // ".old", so two files at most remain. If it can't be moved, the line is dropped to keep the
    // limit.
    if (!error && size + line.size() > kMostBytes) {
        std::filesystem::rename(m_File, m_File.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(m_File, std::ios::app) << line;
}
