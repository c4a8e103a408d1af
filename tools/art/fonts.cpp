// The font the renderer draws run-time texts with: Noto Sans CJK JP cut down to the characters
// the game can show (ASCII, kana, Japanese punctuation and full-width forms, and every other
// character found in the listed sources), so the browser download stays small. From a C++
// source (.cpp, .h, .in) the characters of its string literals count, from any other source
// (texts, names, scene files) every character. The cut font is then checked: a character of the
// sources that it cannot draw fails the build, with the place it was found.
//   art_fonts OUT_DIR STAMP SOURCE...
#include <ft2build.h>
#include <sys/wait.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"

using namespace art;
namespace fs = std::filesystem;

namespace {

// Both found when CMake configures (tools/art/CMakeLists.txt).
const char* const kFont = ART_FONT_SANS;
const char* const kSubsetter = ART_PYFTSUBSET;

// Each code point above ASCII with the first place it was found, "file:line".
using Places = std::map<std::uint32_t, std::string>;

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The code points above ASCII in s[begin, end), counted from line `line` of `file`.
void collect(const std::string& s, std::size_t begin, std::size_t end, const fs::path& file,
             int line, Places& out) {
  for (std::size_t i = begin; i < end;) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xf0) {
      cp = c & 0x07;
      n = 4;
    } else if (c >= 0xe0) {
      cp = c & 0x0f;
      n = 3;
    } else if (c >= 0xc0) {
      cp = c & 0x1f;
      n = 2;
    }
    for (std::size_t k = 1; k < n && i + k < end; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    if (c == '\n') ++line;
    if (cp >= 0x80) out.emplace(cp, file.string() + ":" + std::to_string(line));
    i += n;
  }
}

// The string literals of a C++ source: comments and character literals are skipped, raw
// strings are read to their closing delimiter.
void collectLiterals(const std::string& s, const fs::path& file, Places& out) {
  int line = 1;
  auto isWord = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  auto countLines = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < s.size(); ++k) line += s[k] == '\n';
  };
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (s.compare(i, 2, "//") == 0) {
      i = std::min(s.find('\n', i), s.size());
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(s.find("*/", i + 2), s.size());
      countLines(i, end);
      i = std::min(end + 2, s.size());
    } else if (c == '\'' && (i == 0 || !isWord(s[i - 1]))) {
      // A character literal (a quote after a digit separates digits: 1'000).
      std::size_t k = i + 1;
      while (k < s.size() && s[k] != '\'' && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
      i = k + 1;
    } else if (c == '"') {
      // A raw string: R"delim( ... )delim", with any prefix before the R.
      if (i > 0 && s[i - 1] == 'R') {
        const std::size_t open = s.find('(', i);
        if (open == std::string::npos) break;
        const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
        const std::size_t end = std::min(s.find(close, open), s.size());
        collect(s, open + 1, end, file, line, out);
        countLines(i, end);
        i = std::min(end + close.size(), s.size());
        continue;
      }
      std::size_t k = i + 1;
      while (k < s.size() && s[k] != '"' && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
      collect(s, i + 1, std::min(k, s.size()), file, line, out);
      i = k < s.size() && s[k] == '\n' ? k : k + 1;
    } else {
      ++i;
    }
  }
}

void collectFrom(const fs::path& file, Places& out) {
  const std::string s = slurp(file);
  const std::string ext = file.extension().string();
  if (ext == ".cpp" || ext == ".h" || ext == ".in") {
    collectLiterals(s, file, out);
  } else {
    collect(s, 0, s.size(), file, 1, out);
  }
}

void run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + args[0]);
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
}

// Every character of `places` the font has no glyph for, one line each with its place.
std::string missingFrom(const fs::path& font, const Places& places) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
  FT_Face face = nullptr;
  if (FT_New_Face(lib, font.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(lib);
    throw std::runtime_error("cannot open " + font.string());
  }
  std::ostringstream missing;
  for (const auto& [cp, place] : places) {
    if (FT_Get_Char_Index(face, cp) != 0) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", cp);
    missing << "\n  " << code << " (" << place << ")";
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return missing.str();
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(
      argc, argv, -1, "art_fonts OUT_DIR STAMP SOURCE...",
      [&](const auto& out, const auto& sources) {
        Places places;
        for (const auto& file : sources) collectFrom(file, places);
        std::ostringstream list;
        list << std::hex;
        for (const auto& entry : places) list << "U+" << entry.first << "\n";
        // The cut runs again only when the characters change (a C++ source changes often).
        const fs::path listFile = fs::path(argv[2]).parent_path() / "font-chars.txt";
        const fs::path font = out / "fonts" / "ui.otf";
        std::string before;
        if (fs::exists(listFile)) before = slurp(listFile);
        if (before != list.str() || !fs::exists(font)) {
          // The list is kept only once the font is cut from it.
          const fs::path next = listFile.string() + ".next";
          writeFile(next, list.str());
          fs::create_directories(out / "fonts");
          run({kSubsetter, kFont, "--font-number=0",
               "--unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2190-2193,U+25A0-25CF,"
               "U+3000-30FF,U+FF01-FF9F",
               "--unicodes-file=" + next.string(), "--output-file=" + font.string(),
               "--layout-features=*", "--no-hinting"});
          fs::rename(next, listFile);
        }
        const std::string missing = missingFrom(font, places);
        if (!missing.empty()) {
          throw std::runtime_error(
              font.string() + " cannot draw these characters of the run-time texts:" + missing);
        }
      });
}
