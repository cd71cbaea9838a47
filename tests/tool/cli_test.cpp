// The built quorl-stage as a script runs it: arguments as raw bytes, no display, the exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include "../support/bmpfile.h"
#include "../support/scratchfolder.h"
#include "stage/partcodes.h"
#include "stagefixtures.h"

namespace quorl {
namespace {

class Cli : public ::testing::Test {
  protected:
    // Runs the tool with exactly these argument bytes and an environment without any display;
    // standard output goes to stdoutTo when it is given, and is not read back then. The tool gets
    // the system's default for every signal, whatever this test ignores.
    CommandOutput run(const std::vector<std::string>& arguments, const std::string& stdoutTo = {},
                      const std::vector<std::string>& runner = {}) {
        const std::string outPath = stdoutTo.empty() ? mFolder.path() + "/.stdout" : stdoutTo;
        const std::string errPath = mFolder.path() + "/.stderr";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> all = runner;
        all.push_back(QUORL_STAGE_TOOL);
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string path = "PATH=/usr/bin:/bin";
        char* envp[] = {path.data(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t everySignal;
        sigfillset(&everySignal);
        posix_spawnattr_setsigdefault(&attributes, &everySignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), envp) == 0) {
            ::waitpid(pid, &status, 0);
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        const Bytes out = stdoutTo.empty() ? readBytes(outPath) : Bytes{};
        const Bytes err = readBytes(errPath);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(out.begin(), out.end()),
                std::string(err.begin(), err.end())};
    }

    std::string path(const std::string& name) const { return mFolder.path() + "/" + name; }

    ScratchFolder mFolder{"quorl-cli"};
};

TEST_F(Cli, HelpVersionAndCommandLineMistakes) {
    writeBytes(path("s.LVX"), stageFile(CellGrid{}));
    writeBytes(
        path("good.LVX"),
        stageFile(cellsWith({{0, 0, part::kEntrance}, {1, 0, part::kExit}, {2, 0, part::kKey}})));
    const std::string fullDisk = "/dev/full";  // a device that takes no byte, as a full disk
    const std::string notWritten = "quorl-stage: standard output: the disk is full\n";
    // At full size, a row of 420 stages (the same one named again and again) makes more pixels
    // than the sheet may hold at a time.
    std::vector<std::string> tooBigASheet = {"sheet", "-o",        path("g.png"), "--size",
                                             "360",   "--columns", "420"};
    tooBigASheet.insert(tooBigASheet.end(), 420, path("s.LVX"));
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string outStart;
        std::string errStart;
        std::string stdoutTo = {};
    };
    const Case cases[] = {
        {"tool help", {"--help"}, 0, "Usage: ", ""},
        {"version", {"--version"}, 0, "quorl-stage 1.0\n", ""},
        {"check help", {"check", "--help"}, 0, "Usage: quorl-stage check [--json] PATH...\n", ""},
        {"info help",
         {"info", "-h"},
         0,
         "Usage: quorl-stage info [--json [--whole-name]] PATH...\n",
         ""},
        {"the whole name is JSON's",
         {"info", "--whole-name", path("s.LVX")},
         2,
         "",
         "quorl-stage: --whole-name goes with --json.\n"},
        {"info's JSON asks for the whole name",
         {"info", "--json", "--whole-name", path("s.LVX")},
         0,
         "{\"file\":\"" + path("s.LVX") + "\",",
         ""},
        {"render help",
         {"render", "--help"},
         0,
         "Usage: quorl-stage render FILE -o OUT [--size N]\n",
         ""},
        {"upgrade help", {"upgrade", "--help"}, 0, "Usage: quorl-stage upgrade FILE -o OUT\n", ""},
        {"no command", {}, 2, "", "quorl-stage: name a command"},
        {"Qt's --help-all is no option here", {"--help-all"}, 2, "", "quorl-stage: Unknown option"},
        {"unknown command", {"frob", "s.LVX"}, 2, "", "quorl-stage: unknown command 'frob'."},
        {"a mistake quoting control bytes",
         {"fr\x1B[2J\nob"},
         2,
         "",
         "quorl-stage: unknown command 'fr\\x1B[2J\\x0Aob'.\n"},
        {"unknown option",
         {"check", "--frob", path("s.LVX")},
         2,
         "",
         "quorl-stage: Unknown option"},
        {"check without a path", {"check"}, 2, "", "quorl-stage: name at least one PATH."},
        {"render without -o", {"render", path("s.LVX")}, 2, "", "quorl-stage: name the output"},
        {"upgrade of two files",
         {"upgrade", "a", "b", "-o", "c"},
         2,
         "",
         "quorl-stage: name exactly"},
        {"picture of an unknown kind",
         {"render", path("s.LVX"), "-o", path("s.gif")},
         2,
         "",
         "quorl-stage: " + path("s.gif") + ": the picture is written as .bmp or .png"},
        {"size that is no number",
         {"render", path("s.LVX"), "-o", path("t"), "--size", "big"},
         2,
         "",
         "quorl-stage: --size takes a number of pixels"},
        {"size 0",
         {"render", path("s.LVX"), "-o", path("t"), "--size", "0"},
         2,
         "",
         "quorl-stage: --size"},
        {"size for a BMP",
         {"render", path("s.LVX"), "-o", path("t.BMP"), "--size", "64"},
         2,
         "",
         "quorl-stage: " + path("t.BMP") + ": a picture of a given --size is a PNG"},
        {"size for upgrade",
         {"upgrade", path("s.LVX"), "-o", path("u.LVX"), "--size", "64"},
         2,
         "",
         "quorl-stage: Unknown option 'size'"},
        {"sheet help",
         {"sheet", "--help"},
         0,
         "Usage: quorl-stage sheet PATH... -o OUT [--columns N] [--size N]\n",
         ""},
        // On Qt's offscreen platform, whatever the environment lacks: nothing said.
        {"sheet written", {"sheet", path("good.LVX"), "-o", path("g.png")}, 0, "", ""},
        {"sheet without a path",
         {"sheet", "-o", path("g.png")},
         2,
         "",
         "quorl-stage: name at least"},
        {"sheet without -o", {"sheet", path("s.LVX")}, 2, "", "quorl-stage: name the output"},
        {"sheet of no columns",
         {"sheet", path("s.LVX"), "-o", path("g.png"), "--columns", "0"},
         2,
         "",
         "quorl-stage: --columns takes a number of stages, 1 or more.\n"},
        {"sheet of too small a size",
         {"sheet", path("s.LVX"), "-o", path("g.png"), "--size", "31"},
         2,
         "",
         "quorl-stage: --size takes a number of pixels, 32 or more.\n"},
        {"sheet of a size that is no number",
         {"sheet", path("s.LVX"), "-o", path("g.png"), "--size", "big"},
         2,
         "",
         "quorl-stage: --size takes a number of pixels"},
        {"sheet as a BMP",
         {"sheet", path("s.LVX"), "-o", path("g.bmp")},
         2,
         "",
         "quorl-stage: " + path("g.bmp") + ": the sheet is written as a PNG picture"},
        {"sheet takes no --json",
         {"sheet", "--json", path("s.LVX"), "-o", path("g.png")},
         2,
         "",
         "quorl-stage: Unknown option 'json'"},
        {"sheet past the cap", tooBigASheet, 2, "",
         "quorl-stage: " + path("g.png") + ": a row of the sheet would be 154568 x 266 pixels"},
        {"sheet of a missing file",
         {"sheet", path("gone.LVX"), "-o", path("g.png")},
         2,
         "",
         "quorl-stage: " + path("gone.LVX") + ": no such file or folder\n"},
        {"missing file",
         {"info", path("gone.LVX")},
         2,
         "",
         "quorl-stage: " + path("gone.LVX") + ": no such file or folder\n"},
        {"unwritable output",
         {"upgrade", path("s.LVX"), "-o", path("no/such/folder.LVX")},
         2,
         "",
         "quorl-stage: " + path("no/such/folder.LVX") + ": no such file or folder\n"},
        {"stage broken: status 1", {"check", path("s.LVX")}, 1, path("s.LVX") + ": exactly", ""},
        {"output lost: info", {"info", "--json", path("good.LVX")}, 2, "", notWritten, fullDisk},
        {"output lost: check that holds",
         {"check", "--json", path("good.LVX")},
         2,
         "",
         notWritten,
         fullDisk},
        {"output lost: help", {"--help"}, 2, "", notWritten, fullDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.stdoutTo.empty() && !std::filesystem::is_character_file(c.stdoutTo)) continue;
        const CommandOutput output = run(c.arguments, c.stdoutTo);
        EXPECT_EQ(output.status, c.status);
        EXPECT_EQ(output.out.substr(0, c.outStart.size()), c.outStart);
        EXPECT_EQ(output.err.substr(0, c.errStart.size()), c.errStart);
        if (c.errStart.empty()) {
            EXPECT_EQ(output.err, "");
        }
    }
}

// The width and height in a PNG file's header, or {0, 0} when the file is no PNG.
std::pair<int, int> pngSize(const Bytes& file) {
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 24 || !std::equal(signature.begin(), signature.end(), file.begin())) {
        return {0, 0};
    }
    const auto at = [&file](std::size_t i) {
        return int(file[i]) << 24 | int(file[i + 1]) << 16 | int(file[i + 2]) << 8 | file[i + 3];
    };
    return {at(16), at(20)};
}

// The file Make BMP writes: 24 bits, the map view's size, and its header's 96 dpi.
TEST_F(Cli, RenderWritesTheBmpHeaderTheEditorWrites) {
    writeBytes(path("s.LVX"), stageFile(cellsWith({{0, 0, part::kEntrance}})));
    const CommandOutput output = run({"render", path("s.LVX"), "-o", path("x.bmp")});
    ASSERT_EQ(output.status, 0) << output.err;
    const BmpFile file(path("x.bmp"));
    ASSERT_TRUE(file.hasHeaders());
    EXPECT_EQ(file.width(), 360);
    EXPECT_EQ(file.height(), 240);
    EXPECT_EQ(file.bitsPerPixel(), 24);
    EXPECT_EQ(file.pixelsPerMetreAcross(), 3780);
    EXPECT_EQ(file.pixelsPerMetreDown(), 3780);
}

// A file manager's thumbnailer names a temporary output without an extension and a size to fit.
TEST_F(Cli, RenderWithASizeWritesAPngThatFitsWhateverTheOutputsName) {
    writeBytes(path("s.LVX"), stageFile(cellsWith({{0, 0, part::kEntrance}})));
    struct Row {
        const char* name;
        std::string size;
        std::string output;
        std::pair<int, int> expected;
    };
    const Row rows[] = {
        {"no extension, normal thumbnail", "128", "thumbnail-XXXXXX", {128, 85}},
        {"odd extension, large thumbnail", "256", "t.tmp", {256, 170}},
        {"png, smallest", "16", "small.png", {16, 10}},
        {"larger than the picture: never enlarged", "1024", "big.PNG", {360, 240}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandOutput output =
            run({"render", "--size", row.size, path("s.LVX"), "-o", path(row.output)});
        EXPECT_EQ(output.status, 0) << output.err;
        EXPECT_EQ(pngSize(readBytes(path(row.output))), row.expected);
    }
    // Without --size the picture keeps the map view's size.
    ASSERT_EQ(run({"render", path("s.LVX"), "-o", path("full.png")}).status, 0);
    EXPECT_EQ(pngSize(readBytes(path("full.png"))), std::make_pair(360, 240));
}

// As a thumbnailer does it: it makes the output file, holds it open, runs the command and reads the
// picture back through the descriptor it holds.
TEST_F(Cli, RenderWithASizeFillsTheFileItsCallerHoldsOpen) {
    writeBytes(path("s.LVX"), stageFile(cellsWith({{0, 0, part::kEntrance}})));
    std::string made = path("tumbler-XXXXXX");
    const int held = ::mkstemp(made.data());
    ASSERT_GE(held, 0);

    const CommandOutput output = run({"render", "--size", "128", path("s.LVX"), "-o", made});

    EXPECT_EQ(output.status, 0) << output.err;
    Bytes seen(1 << 16);
    const ssize_t got = ::pread(held, seen.data(), seen.size(), 0);
    seen.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    EXPECT_EQ(pngSize(seen), std::make_pair(128, 85));
    EXPECT_EQ(seen, readBytes(made));
    ::close(held);
}

TEST_F(Cli, OutputLostOnAFullDiskIsSaidWithItsOwnErrorAndStopsThePack) {
    const std::string fullDisk = "/dev/full";
    if (!std::filesystem::is_character_file(fullDisk)) GTEST_SKIP() << "no " << fullDisk;
    // Far more output than stdio's buffer holds, so that the failure comes long before the exit;
    // and at the pack's end a file that would be reported if reading went on.
    const std::string pack = path("pack");
    std::filesystem::create_directory(pack);
    for (int i = 0; i < 300; ++i) {
        writeBytes(pack + "/s" + std::to_string(i) + ".LVX", stageFile({}));
    }
    std::filesystem::create_symlink("gone", pack + "/zz-gone.LVX");
    // One stage whose own output is more than the buffer holds, so that a write fails before the
    // flush: a long path and every cell a code outside the pickable parts.
    std::string deep = mFolder.path();
    for (int i = 0; i < 10; ++i) {
        deep += '/' + std::string(250, 'd');
        std::filesystem::create_directory(deep);
    }
    CellGrid unpickable;
    for (int column = kMinColumn; column <= kMaxColumn; ++column) {
        for (int row = kMinRow; row <= kMaxRow; ++row) unpickable.set(column, row, 200);
    }
    const std::string big = deep + "/big.LVX";
    writeBytes(big, stageFile(unpickable));
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"info, JSON", {"info", "--json", pack}},
        {"info, text", {"info", pack}},
        {"check, JSON", {"check", "--json", pack}},
        {"check, text", {"check", pack}},
        {"one stage's output beyond the buffer", {"info", big, pack}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandOutput output = run(row.arguments, fullDisk);
        EXPECT_EQ(output.status, 2);
        EXPECT_EQ(output.err, "quorl-stage: standard output: the disk is full\n");
    }
}

TEST_F(Cli, AFileSizeLimitIsAnErrorThatKeepsTheOldFile) {
    // Past the limit (ulimit -f) the system sends SIGXFSZ, which would end the tool on the spot
    // with its temporary file left behind; the write must fail with EFBIG instead.
    const std::string prlimit = "/usr/bin/prlimit";
    if (::access(prlimit.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << prlimit;
    const std::string stage = path("s.LVX");
    writeBytes(stage, stageFile(CellGrid{}, {false, 2, std::string(3000, 'n')}));
    const std::string output = path("out");
    std::filesystem::create_directory(output);
    const Bytes old = {'o', 'l', 'd'};
    struct Row {
        const char* name;
        const char* command;
        const char* file;
    };
    for (const Row& row :
         {Row{"upgrade", "upgrade", "new.LVX"}, Row{"render", "render", "s.BMP"}}) {
        SCOPED_TRACE(row.name);
        const std::string out = output + "/" + row.file;
        writeBytes(out, old);
        const CommandOutput result =
            run({row.command, stage, "-o", out}, {}, {prlimit, "--fsize=2048", "--"});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "quorl-stage: " + out + ": file too large\n");
        EXPECT_EQ(readBytes(out), old);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(output)) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{row.file});
        std::filesystem::remove(out);
    }
}

TEST_F(Cli, NamesThatAreNotUtf8AreReadWrittenAndNamedBackByteForByte) {
    // "面ステージ" in code page 932, as an archive made on Windows unpacks it.
    const std::string stage = path("\x96\xCA\x83\x58\x83\x65\x81\x5B\x83\x57.LVX");
    writeBytes(stage, stageFile(cellsWith({{0, 0, part::kEntrance}, {1, 0, part::kEntrance}})));

    const CommandOutput check = run({"check", stage});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, stage +
                             ": exactly one entrance (found 2); exactly one exit or exit wall "
                             "(found 0); exactly one key or key wall (found 0)\n");

    // JSON holds text: bytes that are not UTF-8 become \udcHH, and a pair that happens to be UTF-8
    // (CA 83 is "ʃ") stays as it is, so mapping the escapes back gives the name's bytes again.
    const CommandOutput json = run({"check", "--json", mFolder.path()});
    EXPECT_EQ(json.out.substr(0, json.out.find(',')),
              "{\"file\":\"" + mFolder.path() + "/\\udc96\xCA\x83X\\udc83e\\udc81[\\udc83W.LVX\"");

    const std::string upgraded = path("\x90\x56.LVX");  // "新"
    const std::string picture = path("\x90\x56.png");
    EXPECT_EQ(run({"upgrade", stage, "-o", upgraded}).status, 0);
    EXPECT_EQ(run({"render", stage, "--output", picture}).status, 0);
    EXPECT_EQ(readBytes(upgraded), readBytes(stage));
    EXPECT_EQ(::access(picture.c_str(), F_OK), 0);

    const std::string missing = path("\x82\xA0.LVX");
    EXPECT_EQ(run({"info", missing}).err, "quorl-stage: " + missing + ": no such file or folder\n");
}

}  // namespace
}  // namespace quorl
