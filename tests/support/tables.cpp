/*
 * Splits table text into argument rows at tabs, decoding their byte escapes, and report text into
 * cases at its command lines, both in file order.
 */
#include "tables.h"

#include <sstream>

namespace kinday::testing {
namespace {

// Returns text with each \xHH turned into the byte HH.
std::string unescaped(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
      // With the loop's own ++i this passes all four characters of \x41, say, which became the one
      // byte 0x41.
      i += 3;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

}  // namespace

std::vector<argument_row> argument_rows(const std::string& table) {
  std::vector<argument_row> rows;
  std::istringstream in(table);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
         start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    // at() throws std::out_of_range on a row without a tab, which has no second field.
    argument_row row{{}, fields.at(0), fields.at(1)};
    for (std::size_t f = 2; f < fields.size(); ++f) {
      row.args.push_back(unescaped(fields[f]));
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> whole_reports(
    const std::string& file) {
  std::vector<std::pair<std::string, std::string>> cases;
  const std::string text = "\n" + file;  // every case now follows a "\n"
  const std::string mark = "\n$ kinday ";
  for (std::size_t at = text.find(mark); at != std::string::npos;) {
    const std::size_t line_end = text.find('\n', at + 1);
    const std::size_t next = text.find(mark, line_end);
    // The newline that opens the next mark also ends this report, so it is kept: for "$ kinday
    // a\nx\n$ kinday b\n", line_end is 11 and next is 13, so the report is the 2 bytes from 12,
    // "x\n".
    const std::size_t end = next == std::string::npos ? text.size() : next + 1;
    cases.emplace_back(
        text.substr(at + mark.size(), line_end - at - mark.size()),
        text.substr(line_end + 1, end - line_end - 1));
    at = next;
  }
  return cases;
}

}  // namespace kinday::testing
