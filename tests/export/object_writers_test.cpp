#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/renderer_description.h"
#include "export/object_writers.h"
#include "export/pov/pov_writers.h"
#include "export/renderer_dialect.h"
#include "scene/scene_class_table.h"
#include "scene/sphere.h"

namespace tav {
namespace {

std::uint8_t BitOf(RendererIndex renderer) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(renderer));
}

// Every table of every dialect: a class added to the class table without
// its row in each table, or a row left for a class that no longer exists,
// fails here.
TEST(ObjectWritersTest, EveryTableHasOneRowForEachSceneClassAndNoOther) {
  for (const RendererDialect &dialect : RendererDialects()) {
    const std::vector<const ObjectWriters *> tables = dialect.writerTables();
    ASSERT_FALSE(tables.empty()) << DescriptionFor(dialect.index).name;
    for (const ObjectWriters *table : tables) {
      SCOPED_TRACE(std::string(table->Name()));
      EXPECT_EQ(table->Renderer(), dialect.index);
      for (const SceneClass &type : SceneClasses()) {
        const ObjectWriterRow *row = table->Find(type.type);
        ASSERT_NE(row, nullptr) << type.name << " has no row";
        EXPECT_NE(row->write, nullptr) << type.name;
        // The class table's bit says the format has a text of its own.
        if ((type.rendererText & BitOf(dialect.index)) != 0) {
          EXPECT_TRUE(row->ownText) << type.name << " is not claimed";
        }
      }
      for (const ObjectWriterRow &row : table->Rows())
        EXPECT_NE(FindSceneClass(row.type), nullptr)
            << "row for the unknown type " << row.type;
    }
  }
}

// A dialect's first table is the one its bits describe; later tables (the
// POV-Ray 3.7 one) may claim classes the earlier one writes as a comment.
TEST(ObjectWritersTest, TheFirstTableOfADialectClaimsExactlyItsBits) {
  for (const RendererDialect &dialect : RendererDialects()) {
    const ObjectWriters &first = *dialect.writerTables().front();
    for (const SceneClass &type : SceneClasses()) {
      const bool bit = (type.rendererText & BitOf(dialect.index)) != 0;
      EXPECT_EQ(first.Find(type.type)->ownText, bit)
          << first.Name() << ' ' << type.name;
    }
  }
}

// Where the stream asks for POV-Ray 3.7 objects, the table of that
// language writes them.
TEST(ObjectWritersTest, ThePovRayTableFollowsTheStreamsLanguage) {
  std::ostringstream out;
  EXPECT_EQ(&DialectFor(RendererIndex::POV).objectWriters(out),
            &Pov37Writers());
  EXPECT_EQ(PovWriterTables().front(), &ClassicPovWriters());
}

void WriteA(const ObjectWriters &, std::ostream &out, REAL_OBJECT &,
            std::string_view texture) {
  out << "A " << texture;
}
void WriteB(const ObjectWriters &, std::ostream &out, REAL_OBJECT &,
            std::string_view) {
  out << "B";
}
void ShapeS(std::ostream &out, REAL_OBJECT &) { out << "S"; }

std::string Written(const ObjectWriters &format, REAL_OBJECT &object) {
  std::ostringstream out;
  format.Write(out, object, "t");
  return out.str();
}

std::string Shape(const ObjectWriters &format, REAL_OBJECT &object) {
  std::ostringstream out;
  format.WriteShape(out, object);
  return out.str();
}

// A later format starts from the earlier one's rows and replaces only
// those it registers again; the earlier one keeps its own.
TEST(ObjectWritersTest, ALaterFormatReplacesOnlyTheRowsItRegisters) {
  Sphere sphere;
  ObjectWriters base("base", RendererIndex::Rayce);
  base.Register({.type = Sphere::kTypeId, .write = &WriteA});
  base.Register({.type = 1, .write = &WriteA});
  ObjectWriters later("later", RendererIndex::Rayce, base);
  later.Register({.type = Sphere::kTypeId, .write = &WriteB, .shape = &ShapeS});

  EXPECT_EQ(Written(base, sphere), "A t");
  EXPECT_EQ(Written(later, sphere), "B");
  EXPECT_EQ(later.Rows().size(), 2u);
  EXPECT_EQ(later.Find(1)->write, &WriteA);
  EXPECT_EQ(Shape(later, sphere), "S");
  // A row without a shape gets the renderer's comment for a missing one.
  EXPECT_EQ(Shape(base, sphere),
            std::string(DialectFor(RendererIndex::Rayce).defaultShapeComment) +
                "\n");
  // A class without a row writes nothing.
  ObjectWriters empty("empty", RendererIndex::POV);
  EXPECT_EQ(Written(empty, sphere), "");
  EXPECT_FALSE(empty.OwnText(sphere));
}

} // namespace
} // namespace tav
