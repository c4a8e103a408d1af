// The font the renderer draws run-time texts with: Noto Sans CJK JP cut down to the characters
// the game can show (ASCII, kana, Japanese punctuation and full-width forms, and every other
// character found in the listed sources), so the browser download stays small.
//   art_fonts OUT_DIR STAMP SOURCE...
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"

using namespace art;
namespace fs = std::filesystem;

namespace {

const char* const kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The code points above ASCII in a UTF-8 file.
void collect(const fs::path& file, std::set<std::uint32_t>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t i = 0; i < s.size();) {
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
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    if (cp >= 0x80) out.insert(cp);
    i += n;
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

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(
      argc, argv, -1, "art_fonts OUT_DIR STAMP SOURCE...",
      [&](const auto& out, const auto& sources) {
        std::set<std::uint32_t> points;
        for (const auto& file : sources) collect(file, points);
        std::ostringstream list;
        list << std::hex;
        for (std::uint32_t cp : points) list << "U+" << cp << "\n";
        const fs::path listFile = fs::path(argv[2]).parent_path() / "font-chars.txt";
        writeFile(listFile, list.str());
        fs::create_directories(out / "fonts");
        run({"/usr/bin/pyftsubset", kFont, "--font-number=0",
             "--unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2190-2193,U+25A0-25CF,"
             "U+3000-30FF,U+FF01-FF9F",
             "--unicodes-file=" + listFile.string(),
             "--output-file=" + (out / "fonts" / "ui.otf").string(), "--layout-features=*",
             "--no-hinting"});
      });
}
