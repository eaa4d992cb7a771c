#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/services/analytics_journal.h"

namespace support {

/// The records of one type in "analytics/<journal>.jsonl" so far, each as its name, if it has one, and its
/// properties: `Login {"IsFirstLogin":true,"LoginDay":1}`.
inline std::vector<std::string> AnalyticsRecords(const std::string& journal = "product",
                                                 std::string_view type = "event") {
    engine::AnalyticsJournal& source = engine::AnalyticsJournal::Named(journal);
    source.Wait();
    std::istringstream lines(exists(source.File()) ? engine::ReadFile(source.File()) : "");
    std::vector<std::string> records;
    for (std::string line; std::getline(lines, line);) {
        engine::Value record = engine::Value::FromJson(line);
        if (record["type"].AsString() != type) continue;
        const std::string name = record.Find("name") ? record["name"].AsString() + " " : "";
        records.push_back(name + record["properties"].ToJson());
    }
    return records;
}

}  // namespace support
