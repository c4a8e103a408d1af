// The scorer tool against the independently worked-out scoring cases, and its handling of
// lines it cannot read.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace mahjong {
namespace {

using nlohmann::json;

// Runs the built scorer as a child process and judges it only by what it writes and how it exits.
// Each test feeds JSON lines through standard input, from the shared cases or from a scratch file,
// and pairs outputs with inputs by position. That pairing holds because a non-empty line, good or
// bad, gives one output line and an empty one gives none, so the tests assert the line count
// before they index the results.
const std::string kTool = std::string(MAHJONG_BINARY_DIR) + "/app/mahjong-score";
const std::string kCases = std::string(MAHJONG_SHARED_DIR) + "/scoring/cases.jsonl";

// A scratch file of this test process: builds beside each other run these tests at once.
std::string scratchFile(const std::string& name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

// Runs the tool (with its options) with the file as its standard input; returns its output
// lines.
std::vector<std::string> runTool(const std::string& inputFile, const std::string& options = "") {
  std::vector<std::string> lines;
  // The shell splits the unquoted options into separate arguments, so "--threads 1" arrives as
  // two. The two paths are in single quotes and may hold spaces, but must not hold a single quote
  // themselves.
  const std::string command = "'" + kTool + "' " + options + " < '" + inputFile + "'";
  FILE* pipe = popen(command.c_str(), "r");
  // A failed start gives an empty list. A missing executable ends the same way, since the shell
  // starts but prints nothing on its standard output, so callers notice either by the line count.
  if (pipe == nullptr) return lines;
  std::string current;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    // One read brings at most 4095 characters, so a longer output line arrives in pieces. They are
    // gathered in current until a piece ends with the newline.
    current += buffer;
    if (!current.empty() && current.back() == '\n') {
      current.pop_back();
      lines.push_back(current);
      current.clear();
    }
  }
  // Output that stops without a final newline still counts as a line.
  if (!current.empty()) lines.push_back(current);
  // Waits for the tool to end, so a caller may overwrite the input file as soon as runTool
  // returns.
  pclose(pipe);
  return lines;
}

std::vector<std::string> readLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Empty lines are dropped because the tool answers them with nothing; keeping them would shift
    // cases against results.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(ScorerTool, EveryScoringCaseMatches) {
  const std::vector<std::string> cases = readLines(kCases);
  ASSERT_FALSE(cases.empty()) << "no cases in " << kCases;
  const std::vector<std::string> results = runTool(kCases);
  ASSERT_EQ(results.size(), cases.size()) << "the tool (" << kTool << ") gave too few lines";
  int mismatches = 0;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const json in = json::parse(cases[n]);
    const json got = json::parse(results[n]);
    // Compares parsed values, so key order and spacing do not matter here. The case is a const
    // object, on which looking up an absent key is undefined, so each case needs both "expect" and
    // "id".
    if (got != in["expect"]) {
      ++mismatches;
      ADD_FAILURE() << in["id"] << "\n  expected " << in["expect"].dump() << "\n  got      "
                    << got.dump();
      // Twenty failures are enough to show a pattern; a general breakage would otherwise print a
      // report for every case.
      if (mismatches >= 20) break;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// One table serves every line: a spread of the cases, in reverse order so that each follows
// other hands than in the file, gives in one run what each gives scored alone.
TEST(ScorerTool, ARunGivesWhatEachLineGivesAlone) {
  const std::vector<std::string> cases = readLines(kCases);
  ASSERT_GT(cases.size(), 100u);
  std::vector<std::string> picked;
  // The test comes before the decrement, so the unsigned index runs from the last case down to 0
  // without wrapping. With 400 cases, for example, the picks are 398, 199 and 0.
  for (std::size_t n = cases.size(); n-- > 0;) {
    if (n % 199 == 0) picked.push_back(cases[n]);
  }
  const std::string runFile = scratchFile("scorer_run.jsonl");
  {
    // The inner block closes the stream, and so flushes it, before the tool opens the file;
    // otherwise the last buffered lines could be missing.
    std::ofstream out(runFile);
    for (const std::string& c : picked) out << c << '\n';
  }
  const std::vector<std::string> run = runTool(runFile);
  ASSERT_EQ(run.size(), picked.size());
  const std::string aloneFile = scratchFile("scorer_one.jsonl");
  for (std::size_t n = 0; n < picked.size(); ++n) {
    {
      // Opening the same name again truncates the file, so it holds just this one case.
      std::ofstream out(aloneFile);
      out << picked[n] << '\n';
    }
    const std::vector<std::string> alone = runTool(aloneFile);
    ASSERT_EQ(alone.size(), 1u);
    // Compares the raw text, so even a change in key order or number format between the two runs
    // counts as a difference.
    EXPECT_EQ(run[n], alone[0]) << picked[n];
  }
}

// Lines scored on several threads come out as one thread gives them, in the order read: the
// cases three times with bad lines among them, more lines than the tool reads at a time.
TEST(ScorerTool, ThreadsGiveWhatOneThreadGivesInOrder) {
  const std::vector<std::string> cases = readLines(kCases);
  ASSERT_GT(cases.size(), 1000u);
  const std::string file = scratchFile("scorer_threads.jsonl");
  std::size_t lines = 0;
  {
    std::ofstream out(file);
    for (int round = 0; round < 3; ++round) {
      // The loop header counts the case line itself; the bad lines are added to the count where
      // they are written.
      for (std::size_t n = 0; n < cases.size(); ++n, ++lines) {
        out << cases[n] << '\n';
        if (n % 389 == 0) {
          // Three bad lines of different kinds: text that is no JSON, an object without a hand,
          // and 70000 brackets, which is over the 65536 byte limit on a line. With 1001 cases they
          // would follow cases 0, 389 and 778, making 1001 + 9 lines a round and 3030 in all.
          out << "not json\n{\"id\": " << n << "}\n" << std::string(70000, '[') << '\n';
          lines += 3;
        }
      }
    }
  }
  const std::vector<std::string> one = runTool(file, "--threads 1");
  ASSERT_EQ(one.size(), lines);
  for (const char* threads : {"2", "5"}) {
    // Comparing inside EXPECT_TRUE keeps a failure short: it names the thread count instead of
    // printing thousands of lines.
    EXPECT_TRUE(runTool(file, std::string("--threads ") + threads) == one) << threads;
  }
  // Without the option the tool picks its own thread count, which must not show in the output
  // either.
  EXPECT_TRUE(runTool(file) == one);
}

TEST(ScorerTool, OptionsItDoesNotKnowAreRefused) {
  for (const char* options : {"--threads 0", "--threads 65", "--threads x", "--threads", "-v"}) {
    // With /dev/null as input, a tool that wrongly accepted the options would reach the end of
    // input and exit instead of waiting for lines.
    const std::string command = "'" + kTool + "' " + options + " < /dev/null 2> /dev/null";
    const int status = std::system(command.c_str());
    // The result of system is a wait status, whose exit code is meaningful only after a normal
    // exit. Asking for exactly 2 also fails the test when the tool is missing, as the shell then
    // gives 127.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << options;
  }
}

TEST(ScorerTool, BadLinesGetAnErrorAndTheToolGoesOn) {
  const std::string file = scratchFile("scorer_bad_lines.jsonl");
  {
    std::ofstream out(file);
    // An id equals its line's place among the non-empty lines, so id 3 is answered in results[2].
    // Each bad line has its own fault: for instance 4 uses the suit letter x, 6 holds five 1m, 7
    // wins on a tile not in the hand, 10 claims ippatsu without riichi and 11 calls 135m a chi.
    out << "{\"id\": 1, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\"}\n"  // good
        << "not json at all\n"
        << "{\"id\": 3, \"win_tile\": \"1m\"}\n"
        << "{\"id\": 4, \"hand\": \"123m456p789s11z33x\", \"win_tile\": \"2z\"}\n"
        << "{\"id\": 5, \"hand\": \"123m456p789s1z\", \"win_tile\": \"1z\"}\n"
        << "{\"id\": 6, \"hand\": \"11111m456p789s333z\", \"win_tile\": \"1m\"}\n"
        << "{\"id\": 7, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"4z\"}\n"
        << "{\"id\": 8, \"hand\": \"345m456p789s11z333z\", \"win_tile\": \"3m\", \"players\": 3}\n"
        << "{\"id\": 9, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"colour\": 1}\n"
        << "{\"id\": 10, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"ippatsu\": "
           "true}\n"
        << "{\"id\": 11, \"hand\": \"456p789s11z333z\", \"win_tile\": \"3z\", \"melds\": "
           "[\"chi:135m\"]}\n"
        << "\n"
        << "{\"id\": 12, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"honba\": -1}\n"
        << "{\"id\": 13, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"tsumo\": "
           "true}\n";
  }
  const std::vector<std::string> results = runTool(file);
  // Fourteen lines go in and thirteen come out, since the empty one before id 12 has no answer.
  ASSERT_EQ(results.size(), 13u);
  const json first = json::parse(results[0]);
  // A complete hand without yaku is a proper result with a reason, not an error.
  EXPECT_EQ(first["win"], false);
  EXPECT_EQ(first["reason"], "no_yaku");
  for (std::size_t n = 1; n <= 11; ++n) {
    const json r = json::parse(results[n]);
    EXPECT_TRUE(r.contains("error")) << results[n];
    EXPECT_TRUE(r["error"].is_string() && !r["error"].get<std::string>().empty()) << results[n];
  }
  // A line that does not parse has no id to give back, while one that parses and is then refused
  // keeps its own.
  EXPECT_TRUE(json::parse(results[1])["id"].is_null());
  EXPECT_EQ(json::parse(results[2])["id"], 3);
  const json last = json::parse(results[12]);
  EXPECT_EQ(last["id"], 13);
  EXPECT_EQ(last["win"], true);
  EXPECT_EQ(last["yaku"], json::parse("[[56, 1]]"));
}

// Lines that once aborted or were misread, mixed with good lines: each bad line gives one error
// object with the id as written, and every good line gives what it gives alone.
TEST(ScorerTool, HostileLinesCostNothingButThemselves) {
  const std::string good1 =
      R"({"id": 1, "hand": "123m456p789s11z333z", "win_tile": "3z", "tsumo": true})";
  const std::string good2 =
      R"({"id": 2, "hand": "234m406p345678s22z", "win_tile": "0p", "riichi": true, "dora": "4p"})";
  // This id is larger than 64 bits can hold, so it comes back unchanged only if the tool keeps its
  // digits as text.
  const std::string good3 =
      R"({"id": 18446744073709551616123, "hand": "123m456p789s11z333z", "win_tile": "3z"})";
  // The id is raw JSON text, compared as a prefix of the output, and the error is a fragment to be
  // found in the message, so the rest of the wording may change.
  struct Bad {
    std::string line;
    std::string id;     // the id as it must come back
    std::string error;  // a piece of the error text
  };
  // Lines that fail while being read come back with a null id; those that parse and are refused
  // later keep theirs. Red and plain fives count as different winning tiles: id 8 holds 406p, so
  // its five is 0p and a win on 5p is refused. The NUL line gives its length explicitly, because a
  // string built from the bare literal would stop at the NUL.
  const std::vector<Bad> bad = {
      {R"({"id":1,"hand":"\u00e9","win_tile":"1m"})", "1", "ASCII"},
      {"{\"id\":2,\"hand\":\"\xff\xfe\",\"win_tile\":\"1m\"}", "null", "UTF-8"},
      {"{\"id\":3,\"hand\":\"12\xc3m\",\"win_tile\":\"1m\"}", "null", "UTF-8"},
      {R"({"id":4,"hand":"123m456p789s11z333z","win_tile":"3z","seat_wind":"\u00ff"})", "4",
       "ASCII"},
      {"\xff\xfe", "null", "not JSON"},
      {R"({"id":1e400,"hand":"1m","win_tile":"1m"})", "null", "overflow"},
      {R"({"id":5,"honba":-1e999})", "null", "overflow"},
      {"{\"id\":" + std::string(200, '[') + std::string(200, ']') + "}", "null", "nested"},
      {std::string(100000, '['), "null", "longer than 65536 bytes"},
      {R"({"id":6,"hand":"123m456p789s11z333z","win_tile":"3z"})" + std::string("\0tail", 5),
       "null", "NUL"},
      {R"({"id":7,"hand":"123m45p789s11z333z","win_tile":"0p"})", "7", "winning tile 0p"},
      {R"({"id":8,"hand":"123m406p789s11z333z","win_tile":"5p"})", "8", "winning tile 5p"},
      {R"({"id":9,"hand":"123m456p789s11z333z","win_tile":"3z","seat_wind":""})", "9", "seat_wind"},
      {R"({"id":10,"hand":"123m456p789s11z333z","win_tile":"3z","round_wind":""})", "10",
       "round_wind"},
      {R"({"id":12345678901234567890123,"hand":"1m"})", "12345678901234567890123", "missing"},
      {R"([{"id":1},2.5])", "null", "object"},
  };
  auto write = [&](const std::string& name, const std::vector<std::string>& lines) {
    const std::string file = scratchFile(name);
    // Binary mode leaves the bytes untouched, and the stream closes when the lambda returns,
    // before the tool is given the file.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    return file;
  };
  std::vector<std::string> alone;
  for (const std::string& g : {good1, good2, good3}) {
    const std::vector<std::string> r = runTool(write("scorer_alone.jsonl", {g}));
    ASSERT_EQ(r.size(), 1u);
    alone.push_back(r[0]);
  }
  EXPECT_EQ(json::parse(alone[0])["win"], true);
  EXPECT_EQ(json::parse(alone[1])["win"], true);
  // Checked on the raw text, since parsing would turn so large an integer into a double and lose
  // its last digits.
  EXPECT_EQ(alone[2].rfind(R"({"id":18446744073709551616123,)", 0), 0u) << alone[2];

  std::vector<std::string> mixed = {good1};
  for (const Bad& b : bad) {
    mixed.push_back(b.line);
    // The parity of the bad line's length picks the good line after it, and the final check
    // repeats the same rule. The order is good1, then pairs, so bad line n is answered at 1 + 2n
    // and its follower at 2 + 2n.
    mixed.push_back(b.line.size() % 2 == 0 ? good2 : good3);
  }
  const std::vector<std::string> results = runTool(write("scorer_mixed.jsonl", mixed));
  ASSERT_EQ(results.size(), mixed.size());
  EXPECT_EQ(results[0], alone[0]);
  for (std::size_t n = 0; n < bad.size(); ++n) {
    const std::string& got = results[1 + 2 * n];
    // The trace is cut to 80 bytes because one of the lines is 100000 bytes long.
    SCOPED_TRACE(bad[n].line.substr(0, 80));
    json r;
    // The error object must itself be valid JSON, even when the input line held broken UTF-8.
    ASSERT_NO_THROW(r = json::parse(got)) << got;
    EXPECT_EQ(got.rfind("{\"id\":" + bad[n].id + ",", 0), 0u) << got;
    ASSERT_TRUE(r.contains("error")) << got;
    EXPECT_NE(r["error"].get<std::string>().find(bad[n].error), std::string::npos) << got;
    EXPECT_EQ(results[2 + 2 * n], bad[n].line.size() % 2 == 0 ? alone[1] : alone[2]);
  }
}

// A key spelt with an escape is the same key: each line here, as written and with its "hand"
// key spelt "\u0068and", gives the same output byte for byte, results and errors alike.
TEST(ScorerTool, EscapedKeysGiveTheSameOutput) {
  const std::vector<std::string> lines = {
      R"({"id": "a-1", "hand": "123m456p789s11z333z", "win_tile": "3z", "tsumo": true})",
      R"({"id": -12, "hand": "234m406p345678s22z", "win_tile": "0p", "riichi": true,)"
      R"( "ura": "1s", "dora": "4p", "honba": 2, "riichi_sticks": 1, "expect": {"a": [1, [],)"
      R"( {}], "b": null, "c": "x", "d": false}})",
      R"({"hand": "456p789s11z333z", "win_tile": "3z", "melds": ["chi:123m"], "id": true})",
      R"({"id": null, "hand": "11z", "win_tile": "1z", "melds": ["pon:222z", "ankan:3333z",)"
      R"( "kan:4444z", "kakan:5555z"], "seat_wind": "E", "round_wind": "S", "players": 3})",
      R"({"id": 5, "hand": 5, "win_tile": "1m"})",
      R"({"id": 6, "hand": "123m456p789s11z333z", "win_tile": "3z", "tsumo": 1})",
      R"({"id": 7, "hand": "123m456p789s11z333z", "win_tile": "3z", "honba": "2"})",
      R"({"id": 8, "hand": "123m456p789s11z333z", "win_tile": "3z", "honba": 1001})",
      R"({"id": 9, "hand": "123m456p789s11z333z", "win_tile": "3z", "melds": "pon:111z"})",
      R"({"id": 10, "hand": "123m456p789s11z333z", "win_tile": "3z", "melds": [1]})",
      R"({"id": 11, "hand": "123m456p789s11z333z", "win_tile": "3z", "melds": ["x"]})",
      R"({"id": 12, "hand": "123m456p789s11z333z", "win_tile": "3z", "seat_wind": "Q"})",
      R"({"id": 13, "hand": "123m456p789s11z333z", "win_tile": "3z", "ippatsu": true})",
      R"({"id": 14, "hand": "123m456p789s11z333z", "win_tile": "3z", "players": 5})",
      R"({"id": 15, "hand": "123m456p789s11z33z", "win_tile": "3z", "dora": "9x"})",
      R"({"id": 16})",
      R"( { "id" : 17 , "hand" : "123m456p789s11z333z" , "win_tile" : "3z" } )",
  };
  std::vector<std::string> both;
  for (const std::string& line : lines) {
    both.push_back(line);
    std::string escaped = line;
    const std::size_t key = escaped.find("\"hand\"");
    if (key != std::string::npos) escaped.replace(key, 6, R"("\u0068and")");
    both.push_back(escaped);
  }
  const std::string file = scratchFile("scorer_readers.jsonl");
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : both) out << l << '\n';
  }
  const std::vector<std::string> results = runTool(file);
  ASSERT_EQ(results.size(), both.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    EXPECT_EQ(results[2 * n], results[2 * n + 1]) << lines[n];
    // Two equal outputs could both be malformed, so the first of each pair is also checked as
    // JSON.
    EXPECT_TRUE(json::accept(results[2 * n])) << results[2 * n];
  }
}

// How ids, repeated keys and unknown keys come back: numbers as written (integers past 64 bits
// too), a compound id as compact JSON with sorted keys and ASCII escapes, the last of a
// repeated key, the first unknown key in byte order.
TEST(ScorerTool, IdsAndKeysComeBackAsDocumented) {
  const std::string hand = R"("hand": "123m456p789s11z333z", "win_tile": "3z")";
  const std::string noYaku = R"("win":false,"reason":"no_yaku"})";
  // Each expected text is the start of the output; those ending in "not JSON: " leave the parser's
  // detail open. The largest unsigned 64-bit honba is still an integer and so out of range, while
  // a longer one no longer counts as an integer. A big number inside a compound id comes back as a
  // double, unlike one that is the id itself.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"id\": 1.50, " + hand + "}", R"({"id":1.50,)" + noYaku},
      {"{\"id\": 1E2, " + hand + "}", R"({"id":1E2,)" + noYaku},
      {"{\"id\": -123456789012345678901234, " + hand + "}",
       R"({"id":-123456789012345678901234,)" + noYaku},
      {R"({"id": [1, 2.5, {"b": 1, "a": "\u00e9"}, 123456789012345678901234], )" + hand + "}",
       R"({"id":[1,2.5,{"a":"\u00e9","b":1},1.2345678901234569e+23],)" + noYaku},
      {R"({"id": "a\"b\u00e9\u0001", )" + hand + "}", R"({"id":"a\"b\u00e9\u0001",)" + noYaku},
      {R"({"id": 3, "zeta": 1, "alpha": 2})", R"({"id":3,"error":"unknown key \"alpha\""})"},
      {R"({"id": 4, "id": 5, "hand": "1m", )" + hand + "}", R"({"id":5,)" + noYaku},
      {R"({"id": 6, "honba": 18446744073709551615, )" + hand + "}",
       R"({"id":6,"error":"\"honba\" is out of range"})"},
      {R"({"id": 7, "honba": 123456789012345678901234, )" + hand + "}",
       R"({"id":7,"error":"\"honba\" must be an integer"})"},
      {R"({"id": 8, "hand": "\u0000", "win_tile": "3z"})",
       R"({"id":8,"error":"\"hand\" must be printable ASCII"})"},
      {R"({"id": 9, "expect": [1e400], )" + hand + "}", R"({"id":null,"error":"not JSON: )"},
      {R"({"id": 10, )" + hand + ",}", R"({"id":null,"error":"not JSON: )"},
      {R"({"id": 11}})", R"({"id":null,"error":"not JSON: )"},
      {R"("x")", R"({"id":null,"error":"a line must hold a JSON object"})"},
  };
  const std::string file = scratchFile("scorer_ids.jsonl");
  {
    std::ofstream out(file, std::ios::binary);
    for (const auto& c : cases) out << c.first << '\n';
  }
  const std::vector<std::string> results = runTool(file);
  ASSERT_EQ(results.size(), cases.size());
  for (std::size_t n = 0; n < cases.size(); ++n) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(results[n].rfind(cases[n].second, 0), 0u) << cases[n].first << "\n" << results[n];
  }
}

}  // namespace
}  // namespace mahjong
