// The house's floors, read from the include lines of every source: a room
// includes only its own headers and those of rooms on lower floors, never
// a room of its own floor or above, and no two files include each other,
// even by way of others. Tests (*_test.cpp and tests/) may read any room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kinday::testing {
namespace {

namespace fs = std::filesystem;

// The rooms, by their folder, and their floors: the count's arithmetic
// and the date type at the bottom; the date's selection and the calendar
// on them; the report, which reads the selected date, on those; the
// front ends at the top.
constexpr std::pair<const char*, int> floors[] = {
    {"kin", 0},     {"date", 1}, {"calendar", 1}, {"report", 2},
    {"command", 3}, {"web", 3},  {"docs", 3},     {"bench", 3},
};

// The headers that the build writes, and the room each belongs to.
constexpr std::pair<const char*, const char*> written_headers[] = {
    {"page_words_table.h", "web"},
};

// Returns the floor of `room`, -1 for none.
int floor_of(const std::string& room) {
  const auto* const found = std::find_if(
      std::begin(floors), std::end(floors),
      [&](const std::pair<const char*, int>& r) { return room == r.first; });
  return found != std::end(floors) ? found->second : -1;
}

// One source of a room: its room and the project's headers it includes.
struct source {
  std::string room;
  std::string module;  // its name without .h or .cpp: a header and its code
  std::vector<std::string> includes;  // "report.h"
};

// Returns whether `path`, relative to the source tree, is a test's.
bool is_test(const std::string& path) {
  return path.rfind("tests/", 0) == 0 ||
         path.find("_test.cpp") != std::string::npos;
}

// Returns the quoted includes of the file at `path`.
std::vector<std::string> quoted_includes(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> includes;
  for (std::string line; std::getline(in, line);) {
    const std::string directive = "#include \"";
    if (line.rfind(directive, 0) == 0) {
      includes.push_back(
          line.substr(directive.size(),
                      line.find('"', directive.size()) - directive.size()));
    }
  }
  return includes;
}

// Returns every source of the rooms, by its path in the tree.
std::map<std::string, source> sources() {
  const fs::path top = KINDAY_SOURCE_DIR;
  std::map<std::string, source> found;
  for (const auto& r : floors) {
    const std::string room = r.first;
    for (const auto& entry : fs::directory_iterator(top / room)) {
      const fs::path& path = entry.path();
      const std::string name = path.filename().string();
      if (path.extension() != ".h" && path.extension() != ".cpp") {
        continue;
      }
      std::string relative = room;
      relative += "/";
      relative += name;
      if (!is_test(relative)) {
        found[relative] = {room, path.stem().string(), quoted_includes(path)};
      }
    }
  }
  return found;
}

TEST(Floors, EveryIncludeGoesToItsOwnRoomOrDown) {
  const auto all = sources();
  std::map<std::string, std::string> room_of_header;  // "report.h" -> room
  for (const auto& item : all) {
    const std::string& path = item.first;
    const source& s = item.second;
    if (path.size() > 2 && path.substr(path.size() - 2) == ".h") {
      ASSERT_TRUE(room_of_header.emplace(s.module + ".h", s.room).second)
          << "two headers named " << s.module << ".h";
    }
  }
  ASSERT_GT(room_of_header.size(), 10U) << "no headers found";
  for (const auto& written : written_headers) {
    room_of_header.emplace(written.first, written.second);
  }
  for (const auto& item : all) {
    const std::string& path = item.first;
    const source& s = item.second;
    for (const std::string& header : s.includes) {
      const auto to = room_of_header.find(header);
      ASSERT_NE(to, room_of_header.end())
          << path << " includes " << header << ", which no room has";
      EXPECT_TRUE(to->second == s.room ||
                  floor_of(to->second) < floor_of(s.room))
          << path << " (floor " << floor_of(s.room) << ") includes "
          << to->second << "/" << header << " (floor " << floor_of(to->second)
          << ")";
    }
  }
}

// Returns a circle of includes that runs through `module`, as "a -> b ->
// a", or "" when there is none; `path` is the walk so far.
std::string circle_from(
    const std::map<std::string, std::set<std::string>>& uses,
    const std::string& module, std::vector<std::string>& path,
    std::set<std::string>& done) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == module) {
      std::string circle;
      for (std::size_t j = i; j < path.size(); ++j) {
        circle += path[j] + " -> ";
      }
      return circle + module;
    }
  }
  if (done.contains(module)) {
    return "";
  }
  path.push_back(module);
  const auto used = uses.find(module);
  if (used != uses.end()) {
    for (const std::string& next : used->second) {
      std::string circle = circle_from(uses, next, path, done);
      if (!circle.empty()) {
        return circle;
      }
    }
  }
  path.pop_back();
  done.insert(module);
  return "";
}

TEST(Floors, NoFilesIncludeEachOther) {
  std::map<std::string, std::set<std::string>> uses;  // module -> modules
  for (const auto& item : sources()) {
    const source& s = item.second;
    for (const std::string& header : s.includes) {
      const std::string used = header.substr(0, header.size() - 2);
      if (used != s.module) {
        uses[s.module].insert(used);
      }
    }
  }
  std::set<std::string> done;
  for (const auto& [module, used] : uses) {
    std::vector<std::string> path;
    EXPECT_EQ(circle_from(uses, module, path, done), "");
  }
}

}  // namespace
}  // namespace kinday::testing
