#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "document/program_records.h"
#include "document/scene.h"
#include "export/render_dialog_logic.h"
#include "platform/message_box.h"
#include "scene/camera.h"

namespace tav {
namespace {

TEST(RenderDialogLogicTest, TheRangeCheckIsStrictAtBothEnds) {
  platform::ScopedMessageBoxRecorder boxes;
  struct Case {
    const char *text;
    bool accepted;
  } cases[] = {{"1", false},   {"2", true},   {"255", true},
               {"256", false}, {"", false},   {"x", false},
               {"-3", false},  {" 7 ", true}, {"70000", false}};
  int refused = 0;
  for (const Case &c : cases) {
    const auto value = RangeCheck(nullptr, c.text, 1, 256, "msg");
    EXPECT_EQ(value.has_value(), c.accepted) << c.text;
    refused += c.accepted ? 0 : 1;
  }
  ASSERT_EQ(boxes.Records().size(), static_cast<std::size_t>(refused));
  EXPECT_EQ(boxes.Records()[0].text, "msg");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
}

TEST(RenderDialogLogicTest, AdvancedSettingsStopAtTheFirstRefusedField) {
  platform::ScopedMessageBoxRecorder boxes;
  RenderSettings settings;
  EXPECT_EQ(ApplyAdvancedDialog(nullptr, settings, {"256", "9", "0.5"}),
            AdvancedDialogField::MaxRecursion);
  EXPECT_EQ(boxes.Records().back().text,
            "Invalid entry in Max. recursion\n\rValue must lie between 1 and "
            "256");
  EXPECT_EQ(settings, RenderSettings{});

  // The depth stays stored when a later field is refused.
  EXPECT_EQ(ApplyAdvancedDialog(nullptr, settings, {"7", "9", "0"}),
            AdvancedDialogField::ShadowTolerance);
  EXPECT_EQ(boxes.Records().back().text,
            "Invalid entry in Shadow tolerance.\n\rValue must be greater than "
            "zero.");
  EXPECT_EQ(settings.MaxTraceLevel, 7);
  EXPECT_EQ(settings.MaxIntersections, 9);
  EXPECT_EQ(ApplyAdvancedDialog(nullptr, settings, {"7", "1", "0.5"}),
            AdvancedDialogField::MaxQueue);
  EXPECT_EQ(ApplyAdvancedDialog(nullptr, settings, {"7", "9", "nothing"}),
            AdvancedDialogField::ShadowTolerance);

  EXPECT_EQ(ApplyAdvancedDialog(nullptr, settings, {"255", "2", "0.25"}),
            AdvancedDialogField::None);
  EXPECT_EQ(settings.MaxTraceLevel, 255);
  EXPECT_EQ(settings.MaxIntersections, 2);
  EXPECT_EQ(settings.ShadowTolerance, 0.25f);
  const AdvancedDialogFields shown = OpenAdvancedDialog(settings);
  EXPECT_EQ(shown.maxRecursion, "255");
  EXPECT_EQ(shown.shadowTolerance, "0.25");
}

TEST(RenderDialogLogicTest,
     QualitySettingsStoreTheSamplesAndTheRoundedThreshold) {
  platform::ScopedMessageBoxRecorder boxes;
  RenderSettings settings;
  QualityDialogFields fields = OpenQualityDialog(settings);
  EXPECT_EQ(fields.samples, "4");
  EXPECT_EQ(fields.threshold, "0.15");

  fields.samples = "many";
  EXPECT_FALSE(ApplyQualityDialog(nullptr, settings, fields));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Not a valid value in max samples entry field");
  EXPECT_EQ(boxes.Records()[0].Icon(), 0u);
  EXPECT_EQ(settings, RenderSettings{});

  fields.samples = "260"; // the low 8 bits
  fields.threshold = "0.0125";
  fields.antiAlias = 2;
  fields.bitsPerPixel = 16;
  EXPECT_TRUE(ApplyQualityDialog(nullptr, settings, fields));
  EXPECT_EQ(settings.AntiAliasSamples, 4);
  EXPECT_FLOAT_EQ(settings.AntiAliasThreshold, 0.012f);
  EXPECT_EQ(settings.AntiAlias, 2);
  EXPECT_EQ(settings.BitsPerPixel, 16);
  fields.threshold = "no number";
  EXPECT_TRUE(ApplyQualityDialog(nullptr, settings, fields));
  EXPECT_EQ(settings.AntiAliasThreshold, 0.0f);
}

TEST(RenderDialogLogicTest, TheRenderDialogAppliesSizeHazeAndBackground) {
  ScopedProgramRecords records;
  platform::ScopedMessageBoxRecorder boxes;
  Scene scene;
  scene.Renderer = RendererIndex::Rayce;
  EXPECT_EQ(ApplyRenderDialog(nullptr, scene, {"640", "x", true, "h", "b"}),
            RenderDialogField::Height);
  EXPECT_EQ(boxes.Records().back().text,
            "Not a valid value in image height entry field");
  // The width read before stays stored; nothing after it.
  EXPECT_EQ(scene.RenderSettings.ImageWidth, 640);
  EXPECT_FALSE(scene.UseHaze);
  EXPECT_EQ(ApplyRenderDialog(nullptr, scene, {"", "1", false, "", ""}),
            RenderDialogField::Width);
  EXPECT_EQ(boxes.Records().back().text,
            "Not a valid value in image width entry field");

  EXPECT_EQ(ApplyRenderDialog(
                nullptr, scene,
                {"800", "600", true, std::string(300, 'h'), "background 0"}),
            RenderDialogField::None);
  EXPECT_EQ(scene.RenderSettings.ImageHeight, 600);
  EXPECT_TRUE(scene.UseHaze);
  EXPECT_EQ(scene.HazeText[3], std::string(254, 'h'));
  EXPECT_EQ(scene.BackgroundText[3], "background 0");
}

TEST(RenderDialogLogicTest, CameraLabels) {
  ScopedProgramRecords records;
  Camera camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  camera.UseFocus = true;
  const CameraLabels labels = LabelsOf(camera);
  EXPECT_EQ(labels.aspect, "Aspect ratio: 1.333");
  EXPECT_EQ(labels.limitedFocus, "Limited focus: On");
  EXPECT_EQ(labels.aperture, "Aperture: 3.000");
  EXPECT_EQ(labels.focalDistance, "Focal distance: 100.00");
}

// "^^^" and "vvv" by the stored ratio 1.3333 of a new camera give the
// pixel nearest to the exact product, within the 16-bit field.
TEST(RenderDialogLogicTest, TheSizeButtonsRoundToTheNearestPixel) {
  ScopedProgramRecords records;
  const float aspect =
      LabelsOf(Camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f)).aspectRatio;
  ASSERT_EQ(aspect, 1.3333f);
  const struct {
    const char *side;
    float aspect;
    std::optional<std::uint16_t> width, height;
  } cases[] = {
      {"240", aspect, 320, 180},
      {"480", aspect, 640, 360},
      {"600", aspect, 800, 450},
      {"768", aspect, 1024, 576},
      {"320", aspect, 427, 240},
      {"640", aspect, 853, 480},
      {"1", aspect, 1, 1},
      {" 7 ", 2.0f, 14, 4},
      {"none", aspect, 0, 0},
      {"", aspect, 0, 0},
      {"49152", aspect, 65534, 36865},
      {"49153", aspect, 65535, 36866},
      {"65535", aspect, 65535, 49152},
      {"65535", 0.5f, 32768, 65535},
      {"65535", 1e-30f, 0, 65535},
      {"65535", 3e38f, 65535, 0},
      {"70000", aspect, 0, 0},
      // A ratio of 0 or none at all changes nothing.
      {"480", 0.0f, std::nullopt, std::nullopt},
      {"480", -0.0f, std::nullopt, std::nullopt},
      {"480", std::numeric_limits<float>::infinity(), std::nullopt,
       std::nullopt},
      {"480", std::numeric_limits<float>::quiet_NaN(), std::nullopt,
       std::nullopt},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(WidthForHeight(c.side, c.aspect), c.width)
        << c.side << " at " << c.aspect;
    EXPECT_EQ(HeightForWidth(c.side, c.aspect), c.height)
        << c.side << " at " << c.aspect;
  }
}

} // namespace
} // namespace tav
