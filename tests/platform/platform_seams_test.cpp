#include <gtest/gtest.h>

#include <thread>

#include "platform/colour_dialog.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/window_class.h"

namespace tav::platform {
namespace {

class NamedWindow : public Window {
public:
  std::string ClassName() const override { return "Test"; }
  std::string Title() const override { return "Test"; }
};

FileDialogRequest SceneRequest() {
  FileDialogRequest request;
  request.filters = {{"T.A.V. Files (*.TAV)", "*.tav"}};
  request.initialDirectory = "/scenes";
  request.defaultExtension = "tav";
  request.flags = OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist;
  return request;
}

TEST(FileDialogTest, ScriptsAnswerInOrderAndTheDefaultExtensionIsAdded) {
  ScopedFileDialogScript script;
  script.Choose("/scenes/house");
  script.Choose("/scenes/old.scene.TAV");
  script.Cancel();
  FileDialogRequest request = SceneRequest();

  auto first = GetOpenFileName(request);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "/scenes/house.tav");
  EXPECT_EQ(first->fileTitle, "house.tav");
  auto second = GetSaveFileName(request);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->path, "/scenes/old.scene.TAV");
  EXPECT_FALSE(GetOpenFileName(request)); // cancelled
  EXPECT_FALSE(GetOpenFileName(request)); // nothing left: cancelled

  ASSERT_EQ(script.Records().size(), 4u);
  EXPECT_EQ(script.Records()[0].kind, FileDialogKind::Open);
  EXPECT_EQ(script.Records()[1].kind, FileDialogKind::Save);
  EXPECT_EQ(script.Records()[0].request.filters, request.filters);
  EXPECT_EQ(script.Records()[0].request.initialDirectory, "/scenes");
  EXPECT_EQ(script.Records()[0].request.flags & OfnFileMustExist,
            OfnFileMustExist);
}

TEST(FileDialogTest, WithoutAHandlerEveryDialogIsCancelled) {
  auto previous = SetFileDialogHandler(nullptr);
  EXPECT_FALSE(GetOpenFileName(SceneRequest()));
  SetFileDialogHandler(std::move(previous));
  EXPECT_EQ(WithDefaultExtension("dir.d/name", "wmf"), "dir.d/name.wmf");
  EXPECT_EQ(WithDefaultExtension("name.", "wmf"), "name.");
  EXPECT_EQ(WithDefaultExtension("name", ""), "name");
}

TEST(ColourDialogTest, TheRecordKeepsItsCustomColoursAndTheChoice) {
  ScopedColourDialogScript script;
  script.Choose(Rgb(10, 20, 30));
  script.Cancel();
  ColourRequest request;
  request.colour = Rgb(255, 0, 0);
  request.flags = CcRgbInit | CcFullOpen;
  for (int i = 0; i < 16; ++i)
    request.customColours[i] = Rgb(255, 255, 16 * i + 15);

  EXPECT_EQ(ChooseColor(request), Rgb(10, 20, 30));
  EXPECT_EQ(request.colour, Rgb(10, 20, 30));
  EXPECT_FALSE(ChooseColor(request));
  EXPECT_EQ(request.colour, Rgb(10, 20, 30));
  ASSERT_EQ(script.Records().size(), 2u);
  EXPECT_EQ(script.Records()[0].colour, Rgb(255, 0, 0));
  EXPECT_EQ(script.Records()[0].customColours[15], Rgb(255, 255, 255));
}

TEST(HelpTest, RecordsFileAndKeyword) {
  ShowHelp(kHelpFile, "nobody listens"); // no handler: nothing happens
  ScopedHelpRecorder help;
  ShowHelp(kHelpFile, "Directories");
  ShowHelp("winhelp.hlp");
  EXPECT_EQ(help.Records(),
            (std::vector<RecordingHelpHandler::Record>{
                {"tav.hlp", "Directories"}, {"winhelp.hlp", ""}}));
}

class CountingCursorHandler : public CursorHandler {
public:
  void ShowWait(bool shown) override {
    events.push_back(shown ? "wait" : "end");
  }
  void Capture(WindowHandle window) override {
    events.push_back(window ? "capture" : "release");
  }
  std::vector<std::string> &events;
  explicit CountingCursorHandler(std::vector<std::string> &e) : events(e) {}
};

TEST(CursorTest, WaitCursorsNestAndCaptureEndsWithItsWindow) {
  std::vector<std::string> events;
  auto previous =
      SetCursorHandler(std::make_unique<CountingCursorHandler>(events));
  {
    WaitCursor outer;
    {
      WaitCursor inner;
      EXPECT_EQ(WaitCursorDepth(), 2);
    }
  }
  EXPECT_EQ(WaitCursorDepth(), 0);
  // A picture drawn on another thread leaves the cursor alone.
  std::thread([] {
    WaitCursor elsewhere;
    EXPECT_EQ(WaitCursorDepth(), 0);
  }).join();
  {
    NamedWindow window;
    SetCapture(&window);
    EXPECT_EQ(CaptureWindow(), &window);
  }
  EXPECT_EQ(CaptureWindow(), nullptr);
  EXPECT_EQ(events,
            (std::vector<std::string>{"wait", "end", "capture", "release"}));
  SetCursorHandler(std::move(previous));
}

TEST(WindowClassTest, ClassBackgroundsChangeForTheWholeClass) {
  RegisterWindowClass({"Viewport", StockBrush::White, "Arrow"});
  RegisterWindowClass({"RotationControlWindow", StockBrush::Hollow,
                       std::string(cursor_names::kRotate)});
  SetClassBackground("Viewport", StockBrush::Black);
  EXPECT_EQ(ClassBackground("Viewport"), StockBrush::Black);
  EXPECT_EQ(ClassCursor("RotationControlWindow"), "RotateCursor");
  EXPECT_EQ(ClassBackground("Unknown"), StockBrush::White);
  EXPECT_EQ(ClassCursor("Unknown"), "Arrow");
  EXPECT_EQ(StockBrushColor(StockBrush::LightGray), Rgb(192, 192, 192));
  EXPECT_FALSE(StockBrushColor(StockBrush::Hollow));
}

TEST(AcceleratorTest, KeysFindTheirCommands) {
  const Accelerator table[] = {{'o', ModNone, 250},
                               {'x', ModControl, 240},
                               {KeyDelete, ModNone, 243},
                               {'i', ModAlt, 314},
                               {KeyF1, ModNone, 700}};
  EXPECT_EQ(CommandForKey(table, 'O', ModNone), 250);
  EXPECT_EQ(CommandForKey(table, 'x', ModControl), 240);
  EXPECT_FALSE(CommandForKey(table, 'x', ModNone));
  EXPECT_EQ(CommandForKey(table, KeyDelete, ModNone), 243);
  EXPECT_EQ(CommandForKey(table, 'i', ModAlt), 314);
  EXPECT_FALSE(CommandForKey(table, 'i', ModAlt | ModShift));
  EXPECT_EQ(CommandForKey(table, KeyF1, ModNone), 700);
}

TEST(DialogSeamTest, WithoutAFactoryDialogsCannotBeMade) {
  DialogProcedure procedure;
  DialogTemplate empty;
  EXPECT_EQ(DialogBox(nullptr, empty, procedure), -1);
  EXPECT_EQ(CreateDialog(nullptr, empty, procedure), nullptr);
}

} // namespace
} // namespace tav::platform
