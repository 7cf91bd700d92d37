/*
 * Checks the bytes of the metafiles that WmfDeviceContext produces, in two ways. Parse splits them
 * into the placeable header, the metafile header and the records, which are then compared word by
 * word with the drawing calls made. A second test saves a file and has wmf2svg convert it, so that
 * a reader independent of Parse confirms the lines, polygons and colours; it is skipped where the
 * tool or a font is missing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/wmf_device_context.h"
#include "platform/wmf_svg.h"
#include "support/temp_environment.h"

namespace tav::platform {
namespace {

struct Record {
  std::uint16_t function;
  std::vector<std::uint16_t> params;
};

struct ParsedMetafile {
  std::vector<std::uint16_t> placeable; // 11 words
  std::vector<std::uint16_t> header;    // 9 words
  std::vector<Record> records;          // the end record included
  std::size_t words = 0;
};

// The low word comes first, as 32-bit values are stored in a metafile.
std::uint32_t Dword(const std::vector<std::uint16_t> &w, std::size_t at) {
  return w[at] | static_cast<std::uint32_t>(w[at + 1]) << 16;
}

ParsedMetafile Parse(const std::vector<std::uint8_t> &bytes) {
  std::vector<std::uint16_t> w;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    w.push_back(static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8));
  ParsedMetafile m;
  m.words = w.size();
  // The two headers take 11 + 9 = 20 words, so the input must have at least that many.
  m.placeable.assign(w.begin(), w.begin() + 11);
  m.header.assign(w.begin() + 11, w.begin() + 20);
  std::size_t at = 20;
  // A record begins with its own size in words, which includes the two size words and the function
  // word: a line-to with two parameters has size 5. A size below 3 is no record, and 0 would keep
  // the loop in place; one that runs past the end stops the parse too.
  while (at + 3 <= w.size()) {
    const std::uint32_t size = Dword(w, at);
    if (size < 3 || at + size > w.size())
      break;
    m.records.push_back(
        {w[at + 2],
         std::vector<std::uint16_t>(w.begin() + static_cast<long>(at) + 3,
                                    w.begin() + static_cast<long>(at + size))});
    at += size;
    // Function 0 marks the end record, which is kept in the list. Words after it would still count
    // in m.words.
    if (m.records.back().function == 0)
      break;
  }
  return m;
}

std::vector<std::uint16_t> Functions(const ParsedMetafile &m) {
  std::vector<std::uint16_t> f;
  for (const Record &r : m.records)
    f.push_back(r.function);
  return f;
}

TEST(WmfDeviceContextTest, WritesHeadersRecordsAndObjectSlots) {
  WmfDeviceContext dc(400, 300);
  dc.SetRasterOp(RasterOp::Xor);
  const Pen red{PenStyle::Solid, 4, Rgb(255, 0, 0)};
  EXPECT_EQ(dc.SelectPen(red), Pen{});
  EXPECT_EQ(dc.SelectPen(Pen{}), red);
  dc.MoveTo(-10, 20);
  dc.LineTo(30, -40);
  dc.SelectBrush(StockBrush::LightGray);
  const Point triangle[] = {{0, 0}, {50, 0}, {50, 60}};
  dc.Polygon(triangle);
  dc.SetViewportOrigin({200, 150});

  const ParsedMetafile m = Parse(dc.Bytes());
  // Placeable header: key, bounds of the drawing, 96 units per inch and the
  // checksum over the first ten words.
  EXPECT_EQ(Dword(m.placeable, 0), 0x9AC6CDD7u);
  // The bounds span the points of the lines and the polygon: left -10 from the move-to, top -40
  // from the line-to, right 50 and bottom 60 from the triangle.
  EXPECT_EQ(static_cast<std::int16_t>(m.placeable[3]), -10);
  EXPECT_EQ(static_cast<std::int16_t>(m.placeable[4]), -40);
  EXPECT_EQ(m.placeable[5], 50);
  EXPECT_EQ(m.placeable[6], 60);
  EXPECT_EQ(m.placeable[7], 96);
  std::uint16_t checksum = 0;
  for (int i = 0; i < 10; ++i)
    checksum ^= m.placeable[static_cast<std::size_t>(i)];
  EXPECT_EQ(m.placeable[10], checksum);
  // Metafile header: 9 words, version 3, the size of all that follows the
  // placeable header, two objects at most (pen and brush), largest record.
  EXPECT_EQ(m.header[1], 9);
  EXPECT_EQ(m.header[2], 0x0300);
  EXPECT_EQ(Dword(m.header, 3), m.words - 11);
  EXPECT_EQ(m.header[5], 2);
  // The polygon is the largest record: 3 words of size and function, 1 for the count and 2 for
  // each of 3 points, 10 in all. A pen record has 8.
  EXPECT_EQ(Dword(m.header, 6), 3u + 1 + 2 * 3);

  EXPECT_EQ(Functions(m),
            (std::vector<std::uint16_t>{
                0x020B, 0x020C,         // window origin and extent
                0x0104,                 // ROP2
                0x02FA, 0x012D,         // pen 0 created and selected
                0x02FA, 0x012D, 0x01F0, // pen 1 selected, pen 0 deleted
                0x0214, 0x0213,         // move-to, line-to
                0x02FC, 0x012D,         // brush into the free slot 0
                0x0324,                 // polygon
                0x020D,                 // viewport origin
                0x0000}));
  EXPECT_EQ(m.records[2].params, (std::vector<std::uint16_t>{7})); // XOR
  // The red pen: solid, width 4, colour 0x0000FF.
  EXPECT_EQ(m.records[3].params,
            (std::vector<std::uint16_t>{0, 4, 0, 0x00FF, 0}));
  EXPECT_EQ(m.records[7].params, (std::vector<std::uint16_t>{0}));
  // Points are stored y first in move-to and line-to.
  EXPECT_EQ(m.records[8].params,
            (std::vector<std::uint16_t>{20, static_cast<std::uint16_t>(-10)}));
  // The colour 0xC0C0C0 is split into its low word 0xC0C0 and its high word 0x00C0.
  EXPECT_EQ(m.records[10].params,
            (std::vector<std::uint16_t>{0, 0xC0C0, 0x00C0, 0}));
  EXPECT_EQ(m.records[11].params, (std::vector<std::uint16_t>{0}));
  // The count comes first, then the points with x before y, unlike move-to and line-to.
  EXPECT_EQ(m.records[12].params,
            (std::vector<std::uint16_t>{3, 0, 0, 50, 0, 50, 60}));
  EXPECT_EQ(m.records[13].params, (std::vector<std::uint16_t>{150, 200}));
}

TEST(WmfDeviceContextTest, ClampsCoordinatesToSixteenBits) {
  WmfDeviceContext dc;
  dc.MoveTo(40000, -40000);
  const ParsedMetafile m = Parse(dc.Bytes());
  // y comes first: -40000 is clamped to -32768, which is 0x8000, and 40000 to 32767, which is
  // 0x7FFF. Plain truncation would turn 40000 into -25536, on the other side of the origin.
  EXPECT_EQ(m.records[2].params, (std::vector<std::uint16_t>{0x8000, 0x7FFF}));
}

TEST(WmfDeviceContextTest, AnotherProgramReadsTheLinesAndPolygons) {
  const std::filesystem::path dir = test::MakeTempDirectory();
  WmfDeviceContext dc(400, 300);
  const Pen old = dc.SelectPen({PenStyle::Solid, 1, Rgb(0, 0, 255)});
  for (int i = 0; i < 7; ++i) {
    dc.MoveTo(-100 + 20 * i, -50);
    dc.LineTo(-100 + 20 * i, 50);
  }
  dc.SelectPen(old);
  dc.SelectBrush(StockBrush::LightGray);
  for (int i = 0; i < 3; ++i) {
    const Point triangle[] = {{10 * i, 0}, {10 * i + 30, 0}, {10 * i, 40}};
    dc.Polygon(triangle);
  }
  ASSERT_TRUE(dc.Save(dir / "lines.wmf"));

  const test::SvgConversion svg = test::ConvertWithWmf2Svg(dir / "lines.wmf");
  // The result holds the SVG and any error as text, so the directory can go before a skip or a
  // failed assertion leaves the test.
  std::filesystem::remove_all(dir);
  if (!svg.skipReason.empty())
    GTEST_SKIP() << svg.skipReason;
  ASSERT_EQ(svg.error, "");
  EXPECT_EQ(test::CountElements(svg.svg, "<line"), 7u);
  EXPECT_EQ(test::CountElements(svg.svg, "<polygon"), 3u);
  EXPECT_NE(svg.svg.find("stroke:blue"), std::string::npos);
  // silver is the SVG name for #c0c0c0, the light grey of the brush.
  EXPECT_NE(svg.svg.find("fill:silver"), std::string::npos);
}

TEST(WmfDeviceContextTest, SaveReportsAFileThatCannotBeWritten) {
  WmfDeviceContext dc;
  EXPECT_FALSE(dc.Save("/nonexistent-directory/picture.wmf"));
}

} // namespace
} // namespace tav::platform
