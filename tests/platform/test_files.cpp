// File and folder operations, listings with their attributes, and the
// safe replacement of a file's contents.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "support/otheruser.h"
#include "support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Keeps the order of the entries, so the comparisons check the sorting of a listing as well as its
// names.
std::vector<std::string> namesof(const std::vector<platform::direntry>& entries) {
    std::vector<std::string> names;
    for (const platform::direntry& e : entries) names.push_back(e.name);
    return names;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. Links
// are followed, and a file that is not there gives 0.
mode_t modeof(const char* path) {
    struct stat st{};
    ::stat(path, &st);
    return st.st_mode & 07777;
}

// The test framework builds a new object for each test, so each starts with a scratch folder of
// its own and may use relative names.
class files : public ::testing::Test {
protected:
    tempfolder scratch;
};

TEST_F(files, attributesofalisting) {
    fs::create_directory("ROMS");
    writebytes("ROMS/pacman.zip", "p");
    writebytes("ROMS/Galaga.ZIP", "g");
    writebytes("ROMS/pacmanx.zip", "x");
    writebytes("ROMS/.hidden.zip", "h");
    fs::create_directory("ROMS/pacman");
    writebytes("ROMS/locked.zip", "l");
    ::chmod("ROMS/locked.zip", 0444);

    std::vector<platform::direntry> all = platform::listfolder("roms");
    EXPECT_EQ(namesof(all), (std::vector<std::string>{"Galaga.ZIP", "locked.zip", "pacman", "pacman.zip", "pacmanx.zip"}));
    for (const platform::direntry& e : all) {
        EXPECT_EQ(e.directory, e.name == "pacman") << e.name;
        // The answer has to come from the mode bits: asking the system whether root may write
        // would say yes in spite of 0444.
        EXPECT_EQ(e.readonly, e.name == "locked.zip") << e.name;  // also when run as root
        EXPECT_FALSE(e.hidden) << e.name;
    }
    std::vector<platform::direntry> hidden = platform::listfolder("roms\\", true);
    // Five entries and the hidden one make six, so "." and ".." are not listed even when hidden
    // names are asked for. ASSERT guards the access to the first entry.
    ASSERT_EQ(hidden.size(), 6u);
    EXPECT_EQ(hidden[0].name, ".hidden.zip");
    EXPECT_TRUE(hidden[0].hidden);

    // Folders are found like files, and "pacman" has no dot and so matches "pacman.*";
    // "pacmanx.zip" does not.
    EXPECT_EQ(namesof(platform::findfiles("roms\\pacman.*")), (std::vector<std::string>{"pacman", "pacman.zip"}));
    EXPECT_EQ(namesof(platform::findfiles("Roms/*.zip")), (std::vector<std::string>{"Galaga.ZIP", "locked.zip", "pacman.zip", "pacmanx.zip"}));
    EXPECT_EQ(namesof(platform::findfiles("roms\\*.zip", true)).front(), ".hidden.zip");
    // Nothing follows the separator, so there is no pattern and no match, although listfolder
    // takes the same text as the folder to list.
    EXPECT_TRUE(platform::findfiles("roms\\").empty());
    EXPECT_TRUE(platform::findfiles("nothere\\*.*").empty());

    EXPECT_TRUE(platform::isreadonly("roms\\LOCKED.ZIP"));
    EXPECT_FALSE(platform::isreadonly("roms\\pacman.zip"));
    // A missing file is not read-only, so false alone does not say that a file exists.
    EXPECT_FALSE(platform::isreadonly("roms\\missing.zip"));
}

TEST_F(files, thecurrentfolderisthedefault) {
    writebytes("b.txt", "");
    writebytes("A.txt", "");
    // A pattern without a folder, an empty folder name and "." all lead to the same listing.
    EXPECT_EQ(namesof(platform::findfiles("*.*")), (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(namesof(platform::listfolder("")), (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(namesof(platform::listfolder(".")), (std::vector<std::string>{"A.txt", "b.txt"}));
}

TEST_F(files, existenceandlength) {
    fs::create_directory("Hi");
    writebytes("Hi/PACMAN.HI", "12345");
    EXPECT_TRUE(platform::exists("hi"));
    EXPECT_TRUE(platform::exists("hi\\pacman.hi"));
    EXPECT_FALSE(platform::exists("hi\\pacman.hi\\"));  // a file is no folder
    EXPECT_FALSE(platform::exists("hi\\galaga.hi"));
    EXPECT_TRUE(platform::isdirectory("HI\\"));
    EXPECT_FALSE(platform::isdirectory("hi\\pacman.hi"));
    EXPECT_EQ(platform::filelength("hi\\pacman.hi"), 5);
    // Both a missing file and a folder give -1, which leaves 0 as the length of an empty file.
    EXPECT_EQ(platform::filelength("hi\\galaga.hi"), -1);
    EXPECT_EQ(platform::filelength("hi"), -1);
}

// Whole files of every size read back byte for byte, larger than a block
// too; holdsbytes answers for exactly those bytes, a byte more, less or
// other anywhere making it false.
TEST_F(files, readfileandholdsbytes) {
    std::string large;
    // 7 is odd, so i * 7 runs through all 256 byte values before it repeats. NUL, line ends and
    // bytes above 127 are therefore all in the file, where a text mode or a C string would change
    // or cut it.
    for (int i = 0; i < 200000; ++i) large += static_cast<char>(i * 7);
    for (const std::string& bytes : {std::string(), std::string("12345"), large}) {
        writebytes("DATA.BIN", bytes);
        EXPECT_EQ(platform::readfile("data.bin"), bytes);
        EXPECT_TRUE(platform::holdsbytes("data.bin", bytes));
        EXPECT_FALSE(platform::holdsbytes("data.bin", bytes + "x"));
        // An empty string has no first byte to leave out and no last one to change: substr(1)
        // would throw.
        if (bytes.empty()) continue;
        EXPECT_FALSE(platform::holdsbytes("data.bin", bytes.substr(1)));
        std::string last = bytes;
        // One bit in the last byte differs and the length does not, so only a comparison that goes
        // right to the end notices it.
        last.back() ^= 1;
        EXPECT_FALSE(platform::holdsbytes("data.bin", last));
    }
    // No value means the file could not be read; an empty file gives an empty string instead.
    EXPECT_EQ(platform::readfile("missing.bin"), std::nullopt);
    // A missing file does not count as one that holds no bytes.
    EXPECT_FALSE(platform::holdsbytes("missing.bin", ""));
    fs::create_directory("folder");
    EXPECT_EQ(platform::readfile("folder"), std::nullopt);
    EXPECT_FALSE(platform::holdsbytes("folder", ""));
}

TEST_F(files, folders) {
    EXPECT_TRUE(platform::makedir("Pacman"));
    // The system itself would make a second folder here, as the letters differ; makedir has to
    // find the one that exists in any case.
    EXPECT_FALSE(platform::makedir("PACMAN"));  // exists already
    EXPECT_TRUE(fs::is_directory("Pacman"));
    // changedir moves the whole process, so the way back is checked before the relative names are
    // used again.
    const std::string main = platform::currentdir();
    EXPECT_EQ(main, fs::current_path().string());
    EXPECT_TRUE(platform::changedir("pacman"));
    EXPECT_EQ(platform::currentdir(), main + "/Pacman");
    EXPECT_TRUE(platform::changedir(".."));
    EXPECT_EQ(platform::currentdir(), main);
    EXPECT_FALSE(platform::changedir("galaga"));
    writebytes("Pacman/x", "");
    EXPECT_FALSE(platform::removedir("pacman"));  // not empty
    fs::remove("Pacman/x");
    EXPECT_TRUE(platform::removedir("PACMAN"));
    EXPECT_FALSE(fs::exists("Pacman"));
}

TEST_F(files, renameneverreplaces) {
    fs::create_directory("HI");
    writebytes("HI/pacman.hi", "old");
    writebytes("HI/puckman.hi", "other");
    // The target is taken under other letters, "puckman.hi". A plain rename would leave both names
    // standing side by side, and one with the same letters would replace the file, so the contents
    // of both are looked at.
    EXPECT_FALSE(platform::renamefile("hi\\pacman.hi", "hi\\PUCKMAN.HI"));
    EXPECT_EQ(readbytes("HI/puckman.hi"), "other");
    EXPECT_EQ(readbytes("HI/pacman.hi"), "old");
    EXPECT_TRUE(platform::renamefile("hi\\pacman.hi", "hi\\Newname.hi"));
    EXPECT_EQ(readbytes("HI/Newname.hi"), "old");
    EXPECT_FALSE(fs::exists("HI/pacman.hi"));
    // A change of letter case only.
    EXPECT_TRUE(platform::renamefile("hi\\newname.hi", "hi\\NEWNAME.HI"));
    // The new name, looked up in any case, is the source itself, and that must not count as a name
    // already taken.
    EXPECT_EQ(readbytes("HI/NEWNAME.HI"), "old");
    EXPECT_FALSE(fs::exists("HI/Newname.hi"));
    EXPECT_FALSE(platform::renamefile("hi\\missing.hi", "hi\\x.hi"));
}

// The new name is in the program's letters (code page 437, \x82 is e
// acute) and becomes the system's (UTF-8), as every path given does.
TEST_F(files, renamegivesthenewnameinthesystemsletters) {
    fs::create_directory("hi");
    writebytes("hi/pacman.hi", "scores");
    // The single byte 0x82 must reach the disk as the two bytes C3 A9; the check below makes sure
    // that no file with the raw byte in its name was made.
    EXPECT_TRUE(platform::renamefile("hi\\pacman.hi", "hi\\p\x82.hi"));
    EXPECT_EQ(readbytes("hi/p\xC3\xA9.hi"), "scores");
    EXPECT_FALSE(fs::exists("hi/p\x82.hi"));
    EXPECT_TRUE(platform::renamefile("hi\\p\x82.hi", "hi\\P\x90.HI"));  // E acute
    EXPECT_EQ(readbytes("hi/P\xC3\x89.HI"), "scores");
}

TEST_F(files, removerefusesreadonlyandfolders) {
    writebytes("KIRALO.UNZ", "x");
    writebytes("locked", "x");
    ::chmod("locked", 0444);
    fs::create_directory("dir");
    EXPECT_TRUE(platform::removefile("kiralo.unz"));
    EXPECT_FALSE(fs::exists("KIRALO.UNZ"));
    // The system asks for write permission on the folder, not on the file, when a name is removed,
    // so removefile has to look at the file's own mode.
    EXPECT_FALSE(platform::removefile("locked"));
    EXPECT_TRUE(fs::exists("locked"));
    EXPECT_FALSE(platform::removefile("dir"));
    EXPECT_FALSE(platform::removefile("missing"));
}

// Only the file itself: no temporary file is ever left beside it.
std::vector<std::string> everyname() { return namesof(platform::listfolder(".", true)); }

TEST_F(files, replacegivesthenewbytesandkeepsthemode) {
    writebytes("KIRALO.INI", "old contents");
    ::chmod("KIRALO.INI", 0640);
    // The length is given because the string would otherwise end at the NUL: 3 + 2 + 8 + 1 + 10 =
    // 24 bytes.
    const std::string bytes("new\r\ncontents\0with a NUL", 24);
    EXPECT_TRUE(platform::replacefile("kiralo.ini", bytes));
    EXPECT_EQ(readbytes("KIRALO.INI"), bytes);
    EXPECT_EQ(modeof("KIRALO.INI"), 0640u);
    EXPECT_EQ(everyname(), std::vector<std::string>{"KIRALO.INI"});
}

TEST_F(files, replacemakesanewfilewiththeumask) {
    // New files ask for 0666, and the umask 027 takes away the group's write bit and everything
    // from others: 0640. The umask belongs to the process, so it is put back at once, before any
    // check that could end the test.
    mode_t old = ::umask(027);
    EXPECT_TRUE(platform::replacefile("Kirini.bak", "copy"));
    ::umask(old);
    EXPECT_EQ(readbytes("Kirini.bak"), "copy");
    EXPECT_EQ(modeof("Kirini.bak"), 0640u);
    EXPECT_EQ(everyname(), std::vector<std::string>{"Kirini.bak"});
    // A missing folder makes the replacement fail and is not created on the way.
    EXPECT_FALSE(platform::replacefile("nothere\\kiralo.ini", "x"));
    EXPECT_FALSE(fs::exists("nothere"));
}

TEST_F(files, replacerefusesareadonlyfile) {
    writebytes("kiralo.ini", "keep me");
    ::chmod("kiralo.ini", 0444);
    EXPECT_FALSE(platform::replacefile("kiralo.ini", "lost"));  // also when run as root
    EXPECT_EQ(readbytes("kiralo.ini"), "keep me");
    EXPECT_EQ(modeof("kiralo.ini"), 0444u);
    EXPECT_EQ(everyname(), std::vector<std::string>{"kiralo.ini"});
    fs::create_directory("folder");
    // A folder is refused too and must still be a folder afterwards.
    EXPECT_FALSE(platform::replacefile("folder", "x"));
    EXPECT_TRUE(fs::is_directory("folder"));
}

TEST_F(files, afailedwriteleavestheoldfile) {
    // The old contents fit under the limit of 4096 bytes set below, and the new ones of 100000 do
    // not.
    const std::string old(300, 'o');
    writebytes("kiralo.ini", old);
    const std::string big(100000, 'n');
    // A lowered limit would stay with the test program, so a child takes it. The child leaves by
    // _exit, which runs no destructors, so the parent's scratch folder is not touched by the copy
    // of its object. Status 1 means that replacefile claimed success.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writes past 4096 bytes fail in this process only.
        struct rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(platform::replacefile("kiralo.ini", big) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Passing the file size limit raises SIGXFSZ, which ends a process that neither ignores nor
    // handles it. Here the failed write must come back as an error instead.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as done";
    EXPECT_EQ(readbytes("kiralo.ini"), old);
    // The half-written new contents must not stay behind under a temporary name.
    EXPECT_EQ(everyname(), std::vector<std::string>{"kiralo.ini"});
}

TEST_F(files, replacefollowsalinkandkeepsit) {
    writebytes("real.ini", "old");
    fs::create_symlink("real.ini", "kiralo.ini");
    EXPECT_TRUE(platform::replacefile("kiralo.ini", "new"));
    // A rename onto the link's name would put an ordinary file in its place and leave real.ini
    // with the old bytes.
    EXPECT_TRUE(fs::is_symlink("kiralo.ini"));
    EXPECT_EQ(readbytes("real.ini"), "new");
}

// Gives the whole record, for the owner, the inode and the number of links; all zeros if the file
// cannot be looked up.
struct stat statof(const char* path) {
    struct stat st{};
    ::stat(path, &st);
    return st;
}

// Turns the reason for a failure into a plain number, which is what the tests hand back from
// otheruser::run. Success is 0.
int problemnumber(platform::writeresult result) { return static_cast<int>(result.problem); }

// A file with a second name keeps it: both names give the new bytes.
TEST_F(files, replacekeepsthehardlinksofthefile) {
    // The old contents are longer than the new, so a write into the same file that did not cut it
    // would leave the old end behind.
    writebytes("kiralo.ini", "old contents, longer than the new");
    fs::create_hard_link("kiralo.ini", "elsewhere.ini");
    // A new file renamed into place would have another inode, and the second name would go on
    // giving the old bytes. The same inode shows that the file itself was written.
    const ino_t inode = statof("kiralo.ini").st_ino;
    EXPECT_TRUE(platform::replacefile("kiralo.ini", "new"));
    EXPECT_EQ(readbytes("kiralo.ini"), "new");
    EXPECT_EQ(readbytes("elsewhere.ini"), "new");
    EXPECT_EQ(statof("kiralo.ini").st_ino, inode);
    EXPECT_EQ(statof("kiralo.ini").st_nlink, 2u);
    EXPECT_EQ(everyname(), (std::vector<std::string>{"elsewhere.ini", "kiralo.ini"}));
    // The same once more with contents that grow, from 3 bytes to 5000.
    EXPECT_TRUE(platform::replacefile("kiralo.ini", std::string(5000, 'l')));
    EXPECT_EQ(readbytes("elsewhere.ini"), std::string(5000, 'l'));
}

// Root's 0644 file in a folder everybody may write: another user may not
// replace it, though the folder would let a rename through.
TEST_F(files, replacerefusesafilethisusermaynotwrite) {
    // Only root can set up a file that belongs to someone else, so without root the test is
    // skipped, not failed.
    if (!otheruser::possible()) GTEST_SKIP() << "needs root, to make a file of another user";
    writebytes("kiralo.ini", "root's");
    ::chmod("kiralo.ini", 0644);
    otheruser::openfolder(true);
    EXPECT_EQ(otheruser::run([] { return problemnumber(platform::replacefile("kiralo.ini", "nobody's")); }),
              static_cast<int>(platform::writeproblem::readonlyfile));
    EXPECT_EQ(readbytes("kiralo.ini"), "root's");
    // Both the bytes and the owner are checked: a replacement by rename would have made the file
    // the other user's.
    EXPECT_EQ(statof("kiralo.ini").st_uid, 0u);
    EXPECT_EQ(everyname(), std::vector<std::string>{"kiralo.ini"});
}

// A file of root's that nobody's group may write stays root's.
TEST_F(files, replacekeepstheownerofafilethisusermaywrite) {
    if (!otheruser::possible()) GTEST_SKIP() << "needs root, to make a file of another user";
    writebytes("kiralo.ini", "root's");
    // Write permission comes through the group alone here: the file is root's, and its mode 0664
    // lets only the owner and the group write.
    ASSERT_EQ(::chown("kiralo.ini", 0, otheruser::gid), 0);
    ::chmod("kiralo.ini", 0664);
    otheruser::openfolder(true);
    EXPECT_EQ(otheruser::run([] { return problemnumber(platform::replacefile("kiralo.ini", "shared")); }), 0);
    EXPECT_EQ(readbytes("kiralo.ini"), "shared");
    // On Linux an ordinary user cannot give a file to root, so a new file in its place would show
    // the other user's number here.
    EXPECT_EQ(statof("kiralo.ini").st_uid, 0u);
    EXPECT_EQ(statof("kiralo.ini").st_gid, otheruser::gid);
    EXPECT_EQ(modeof("kiralo.ini"), 0664u);
    EXPECT_EQ(everyname(), std::vector<std::string>{"kiralo.ini"});
}

// The user may write the file but not the folder: the folder is what
// stands in the way, and the file stays as it was.
TEST_F(files, replaceinafolderthatmaynotbewrittentosaysso) {
    writebytes("kiralo.ini", "old");
    ::chmod("kiralo.ini", 0666);
    if (otheruser::possible()) {
        // With root the file is handed to the user who will try to write it, so that the file's
        // own permissions cannot be the reason for the refusal.
        ASSERT_EQ(::chown("kiralo.ini", otheruser::uid, otheruser::gid), 0);
    }
    otheruser::openfolder(false);
    // The reason must be the folder and not the file: the mode 0666 lets anybody write the file.
    EXPECT_EQ(otheruser::run([] { return problemnumber(platform::replacefile("kiralo.ini", "new")); }),
              static_cast<int>(platform::writeproblem::readonlyfolder));
    // Gives the owner full rights again, without touching the other bits, because files in a
    // folder without write permission cannot be removed when the scratch folder is cleared.
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(readbytes("kiralo.ini"), "old");
    EXPECT_EQ(everyname(), std::vector<std::string>{"kiralo.ini"});
}

TEST_F(files, whynotcreatednamesthelinktonothingandthetakenname) {
    // The link itself exists while the folder it points into does not, so the trouble is the link
    // and not a missing name.
    fs::create_symlink("no/such/folder/kiralo.ini", "kiralo.ini");
    EXPECT_EQ(platform::whynotcreated("kiralo.ini"), platform::writeproblem::danglinglink);
    fs::create_directory("folder");
    EXPECT_EQ(platform::whynotcreated("folder"), platform::writeproblem::notafile);
    writebytes("secret", "x");
    // No mode is set here, yet the answer is readonlyfile: an ordinary file that already has the
    // name gives this reason.
    EXPECT_EQ(platform::whynotcreated("secret"), platform::writeproblem::readonlyfile);
}

}  // namespace
