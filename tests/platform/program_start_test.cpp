#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "platform/program_start.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

int WaitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramStartTest, ArgumentsArriveAsTheyAreWithoutAShell) {
  auto dir = test::MakeTempDirectory();
  // Blanks, a semicolon and a dollar sign would mean something to a shell.
  const std::string name = "out file;$HOME";
  pid_t pid = 0;
  StartResult result = SpawnProcess("touch", {name}, dir.string(), pid);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(WaitFor(pid), 0);
  // The relative name landed in the working directory, as one file.
  EXPECT_TRUE(std::filesystem::exists(dir / name));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::remove_all(dir);
}

TEST(ProgramStartTest, AMissingProgramOrDirectoryIsReported) {
  pid_t pid = 0;
  StartResult missing = SpawnProcess("/no/such/renderer.exe", {"-i"}, "", pid);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("/no/such/renderer.exe"), std::string::npos);
  StartResult badDirectory =
      SpawnDetached("/bin/true", {}, "/no/such/directory");
  EXPECT_FALSE(badDirectory);
}

TEST(ProgramStartTest, ARunIsWaitedForWithItsOutputInAFile) {
  const std::filesystem::path dir = test::MakeTempDirectory();
  // A relative output path is taken from the working directory; the
  // argument with a blank stays one argument.
  ProgramRun run = RunProgramAndWait("printf", {"%s|", "two words"},
                                     dir.string(), "out.log");
  ASSERT_TRUE(run.started) << run.error;
  EXPECT_EQ(run.exitStatus, 0);
  std::ifstream log(dir / "out.log");
  std::string text((std::istreambuf_iterator<char>(log)),
                   std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "two words|");

  EXPECT_EQ(RunProgramAndWait("false", {}, dir.string(), "f.log").exitStatus,
            1);
  ProgramRun missing =
      RunProgramAndWait("/no/such/povray", {}, dir.string(), "m.log");
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.error.find("/no/such/povray"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(ProgramStartTest, TheRecorderStandsInForTheRealStart) {
  ScopedProgramStartRecorder starts;
  EXPECT_TRUE(
      StartProgram("/ray/pov/povray", {"-iscene.pov", "-w320"}, "/ray/pov"));
  starts.FailWith("no renderer");
  StartResult failed = StartProgram("/ray/x", {}, "");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error, "no renderer");
  ASSERT_EQ(starts.Records().size(), 2u);
  EXPECT_EQ(starts.Records()[0].path, "/ray/pov/povray");
  EXPECT_EQ(starts.Records()[0].arguments,
            (std::vector<std::string>{"-iscene.pov", "-w320"}));
  EXPECT_EQ(starts.Records()[0].workingDirectory, "/ray/pov");
}

} // namespace
} // namespace tav::platform
