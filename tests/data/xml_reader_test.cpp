// What the reader accepts beyond the written form, and how damaged text is
// refused with a message naming the problem.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/xml/helper.h"
#include "data/xml/node_steps.h"
#include "data/xml/normalize.h"

namespace lf {
namespace {

// Starts with a blank, so it can follow a root name directly.
const std::string kNs =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// Fields are matched by name and not by place, and unknown elements are passed over with all they
// contain. That lets a text with fields this program does not know still load.
TEST(XmlReaderTolerance, CharacterInAnyOrderWithUnknownElementsAndNoDeclaration) {
  Personaje p = Helper::Deserialize<Personaje>(
      "<Personaje>"
      "<OrdenPartes><string>boca</string><extra/><string>cuerpo</string></OrdenPartes>"
      "<Futuro><Anidado><X>9</X></Anidado></Futuro>"
      "<Name>Mia</Name>"
      "<Elementos><Elemento><Posicion><z>1</z><x>2</x></Posicion><Rotado>1</Rotado>"
      "<Nombre>boca_0</Nombre></Elemento><Otro/></Elementos>"
      "<Y> 4 </Y>"
      "</Personaje>");
  // The X of 9 sits inside the unknown Futuro element. Reading 0 here shows that only the
  // character's direct children are taken as its fields.
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 4);
  EXPECT_EQ(p.Name, "Mia");
  EXPECT_FALSE(p.Edad.has_value());
  ASSERT_TRUE(p.Elementos.has_value());
  // The unknown Otro element beside the part adds no entry, not even an empty one.
  ASSERT_EQ(p.Elementos->size(), 1u);
  const Elemento& e = p.Elementos->front();
  EXPECT_EQ(e.Nombre, "boca_0");
  EXPECT_TRUE(e.Rotado);
  // z is stored before x and y is missing, so the components are found by name and the gap is
  // filled with 0.
  EXPECT_EQ(e.Posicion, (Vector3{2, 0, 1}));
  // A missing list stays absent and does not turn into an empty one; the two are different values
  // and are written differently.
  EXPECT_FALSE(e.Color.has_value());
  EXPECT_FALSE(e.Categoria.has_value());
  EXPECT_EQ(p.OrdenPartes, (TextArray{"boca", "cuerpo"}));
}

TEST(XmlReaderTolerance, MissingPropertiesKeepTheConstructorsValues) {
  // A root with no fields must equal a freshly constructed record, so a changed default in the
  // constructor also changes how shorter stored texts load.
  Personaje p = Helper::Deserialize<Personaje>("<Personaje" + kNs + " />");
  EXPECT_EQ(p, Personaje());
  ItemIndividual item = Helper::Deserialize<std::vector<ItemIndividual>>(
                            "<ArrayOfItemIndividual><ItemIndividual><Nombre>a</Nombre></ItemIndividual>"
                            "</ArrayOfItemIndividual>")
                            .at(0);
  // Only the name was in the text, so the other properties must be those the constructor gives an
  // item of that name.
  EXPECT_TRUE(sameProperties(item, ItemIndividual("a")));
}

TEST(XmlReaderTolerance, ColourComponentsMissingReadAsZero) {
  auto colours = Helper::Deserialize<std::vector<Color>>("<ArrayOfColor><Color><g>0.5</g></Color></ArrayOfColor>");
  ASSERT_EQ(colours.size(), 1u);
  // Alpha is treated like the other three: left out, it reads as 0 and not as 1.
  EXPECT_EQ(colours[0], (Color{0, 0.5f, 0, 0}));
}

// Text values get none of the trimming that numbers get, since blanks may be part of what a player
// typed. A comment inside the text is dropped and the pieces on both sides are joined, and a CDATA
// section adds its content with no escapes resolved. A raw CR LF becomes a single LF, as XML
// requires of line ends, but a CR written as the reference &#xD; is kept, because references are
// resolved after that step.
TEST(XmlReaderTolerance, TextIsKeptAsWritten) {
  struct Case {
    std::string xml;
    std::string text;
  };
  for (const auto& c : std::vector<Case>{
           {"<string>  </string>", "  "},
           {"<string> a b </string>", " a b "},
           {"<string></string>", ""},
           {"<string />", ""},
           {"<string>a &amp; &lt;b&gt; &quot;</string>", "a & <b> \""},
           {"<string><![CDATA[<raw>]]></string>", "<raw>"},
           {"<string>x<!-- note -->y</string>", "xy"},
           // Text in pieces around sections, in their order.
           {"<string>a<![CDATA[<b>]]>c</string>", "a<b>c"},
           {"<string><![CDATA[a]]>b</string>", "ab"},
           {"<string>l\r\nm</string>", "l\nm"},
           {"<string>a&#xD;b</string>", "a\rb"},
           {"<string>gato \xC3\xB1 \xE7\x8C\xAB</string>", "gato \xC3\xB1 \xE7\x8C\xAB"},
       }) {
    EXPECT_EQ(Helper::Deserialize<std::string>(c.xml), c.text) << c.xml;
  }
}

// Texts that must read as the given canonical text.
struct ToleranceCase {
  const char* name;
  // The root element name expected, which also chooses the type the text is read as.
  const char* shape;
  std::string text;
  // Compared whole, with declaration, namespaces and indentation, so these cases pin the writer's
  // layout as well as the reader's result.
  std::string canonical;
};

std::ostream& operator<<(std::ostream& out, const ToleranceCase& c) { return out << c.name; }

class XmlReaderForms : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(XmlReaderForms, ReadsAsTheCanonicalText) {
  EXPECT_EQ(normalizeXml(GetParam().shape, GetParam().text), GetParam().canonical);
}

// The declaration says utf-16 though the texts here are UTF-8 bytes. The reader goes by the bytes
// and not by that label, as the case Utf8BomAndUtf16Label shows with a UTF-8 mark in front of it.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";

// What is missing comes back filled in: numbers as 0 and flags as false, while an absent text gets
// no element, so the text sticker gains a Y but no Name. A plain sticker drops its Texto, since
// that field belongs to the letter kind. The nil mark is known by its namespace, whatever the
// prefix, and xsi also works undeclared; false or no mark means a normal value. When a field comes
// twice the later one counts, so Indice 1 then 2 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlReaderForms,
    ::testing::Values(
        ToleranceCase{"IntWithBlanks", "int", "<int>\n  42 \t</int>", kDecl + "<int>42</int>"},
        ToleranceCase{"IntWithPlus", "int", "<int>+7</int>", kDecl + "<int>7</int>"},
        ToleranceCase{"BoolOne", "boolean", "<boolean>1</boolean>", kDecl + "<boolean>true</boolean>"},
        ToleranceCase{"BoolZero", "boolean", "<boolean> 0 </boolean>", kDecl + "<boolean>false</boolean>"},
        ToleranceCase{"Utf8BomAndUtf16Label", "int", "\xEF\xBB\xBF" + kDecl + "<int>1</int>", kDecl + "<int>1</int>"},
        ToleranceCase{"CrLfLineEnds", "int", "<?xml version=\"1.0\"?>\r\n<int>3</int>\r\n", kDecl + "<int>3</int>"},
        ToleranceCase{"CommentsAround", "int", "<!-- a --><int>3</int><!-- b -->", kDecl + "<int>3</int>"},
        ToleranceCase{"OtherPrefixForSchemaInstance", "ArrayOfString",
                      "<ArrayOfString xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><string i:nil=\"true\"/>"
                      "</ArrayOfString>",
                      kDecl + "<ArrayOfString" + kNs + ">\n  <string xsi:nil=\"true\" />\n</ArrayOfString>"},
        ToleranceCase{"NilWithoutDeclarations", "ArrayOfString",
                      "<ArrayOfString><string xsi:nil=\"1\"/><string>b</string></ArrayOfString>",
                      kDecl + "<ArrayOfString" + kNs + ">\n  <string xsi:nil=\"true\" />\n  <string>b</string>\n"
                              "</ArrayOfString>"},
        ToleranceCase{"NilFalseIsAValue", "ArrayOfString", "<ArrayOfString><string xsi:nil=\"false\">c</string></ArrayOfString>",
                      kDecl + "<ArrayOfString" + kNs + ">\n  <string>c</string>\n</ArrayOfString>"},
        ToleranceCase{"EmptyListWithBlanksInside", "ArrayOfGatoMerge", "<ArrayOfGatoMerge>\n\n  </ArrayOfGatoMerge>",
                      kDecl + "<ArrayOfGatoMerge" + kNs + " />"},
        ToleranceCase{"UnknownListEntriesSkipped", "ArrayOfGatoMerge",
                      "<ArrayOfGatoMerge><Gato/><GatoMerge><PosicionGato>3</PosicionGato><NumeroGato>1</NumeroGato>"
                      "</GatoMerge></ArrayOfGatoMerge>",
                      kDecl + "<ArrayOfGatoMerge" + kNs + ">\n  <GatoMerge>\n    <NumeroGato>1</NumeroGato>\n"
                              "    <PosicionGato>3</PosicionGato>\n  </GatoMerge>\n</ArrayOfGatoMerge>"},
        ToleranceCase{"PlainStickerTypeNamed", "ArrayOfObjetoDragable",
                      "<ArrayOfObjetoDragable><ObjetoDragable xsi:type=\"ObjetoDragable\"><Name>s</Name>"
                      "<Texto>ignored</Texto></ObjetoDragable></ArrayOfObjetoDragable>",
                      kDecl + "<ArrayOfObjetoDragable" + kNs + ">\n  <ObjetoDragable>\n    <X>0</X>\n    <Y>0</Y>\n"
                              "    <Name>s</Name>\n  </ObjetoDragable>\n</ArrayOfObjetoDragable>"},
        ToleranceCase{"TextStickerFieldsInAnyOrder", "ArrayOfObjetoDragable",
                      "<ArrayOfObjetoDragable" + kNs + "><ObjetoDragable xsi:type=\"ObjetoDragableLetra\"><Texto>hi</Texto>"
                      "<X>1e0</X></ObjetoDragable></ArrayOfObjetoDragable>",
                      kDecl + "<ArrayOfObjetoDragable" + kNs + ">\n  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n"
                              "    <X>1</X>\n    <Y>0</Y>\n    <Texto>hi</Texto>\n  </ObjetoDragable>\n"
                              "</ArrayOfObjetoDragable>"},
        ToleranceCase{"FloatsNormalised", "ArrayOfVector3",
                      "<ArrayOfVector3><Vector3><x> 0.10 </x><y>1E+00</y><z>-0.0</z></Vector3></ArrayOfVector3>",
                      kDecl + "<ArrayOfVector3" + kNs + ">\n  <Vector3>\n    <x>0.1</x>\n    <y>1</y>\n    <z>-0</z>\n"
                              "  </Vector3>\n</ArrayOfVector3>"},
        ToleranceCase{"SpecialFloats", "ArrayOfColor",
                      "<ArrayOfColor><Color><r>INF</r><g>-INF</g><b>NaN</b><a>1e-50</a></Color></ArrayOfColor>",
                      kDecl + "<ArrayOfColor" + kNs + ">\n  <Color>\n    <r>INF</r>\n    <g>-INF</g>\n    <b>NaN</b>\n"
                              "    <a>0</a>\n  </Color>\n</ArrayOfColor>"},
        ToleranceCase{"DoubleWrittenWithMoreDigits", "ArrayOfPaquete",
                      "<ArrayOfPaquete><Paquete><Precio>2.000000000000000000001</Precio></Paquete></ArrayOfPaquete>",
                      kDecl + "<ArrayOfPaquete" + kNs + ">\n  <Paquete>\n    <Comprado>false</Comprado>\n"
                              "    <Precio>2</Precio>\n    <Indice>0</Indice>\n  </Paquete>\n</ArrayOfPaquete>"},
        ToleranceCase{"LastDuplicateWins", "ArrayOfMundo",
                      "<ArrayOfMundo><Mundo><Indice>1</Indice><Indice>2</Indice></Mundo></ArrayOfMundo>",
                      kDecl + "<ArrayOfMundo" + kNs + ">\n  <Mundo>\n    <Indice>2</Indice>\n    <TotalItems>0</TotalItems>\n"
                              "    <ItemsDesbloqueados>0</ItemsDesbloqueados>\n    <Desbloqueado>false</Desbloqueado>\n"
                              "  </Mundo>\n</ArrayOfMundo>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record's text is kept in its element when it comes before the fields:
// it is passed over like text between them.
INSTANTIATE_TEST_SUITE_P(
    TextInRecords, XmlReaderForms,
    ::testing::Values(ToleranceCase{
        "TextBesideFieldsSkipped", "ArrayOfGatoMerge",
        "<ArrayOfGatoMerge><GatoMerge>stray<NumeroGato>2</NumeroGato>more</GatoMerge></ArrayOfGatoMerge>",
        kDecl + "<ArrayOfGatoMerge" + kNs +
            ">\n  <GatoMerge>\n    <NumeroGato>2</NumeroGato>\n    <PosicionGato>0</PosicionGato>\n  </GatoMerge>\n"
            "</ArrayOfGatoMerge>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Damaged texts: each read fails with a message holding the fragment.
struct DamageCase {
  const char* name;
  const char* shape;
  std::string text;
  // Only a part of the message, so the wording around it can change without breaking the case.
  std::string fragment;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }

class XmlReaderDamage : public ::testing::TestWithParam<DamageCase> {};

// normalizeXml is used as the way in because it takes the shape as a name, so one test body serves
// records, lists and single values.
TEST_P(XmlReaderDamage, FailsNamingTheProblem) {
  const auto& c = GetParam();
  try {
    std::string out = normalizeXml(c.shape, c.text);
    // FAIL records the failure and returns, so the catch below does not take it for the expected
    // error.
    FAIL() << "read without error: " << out;
  } catch (const XmlError& error) {
    // Only XmlError is caught; another kind of exception fails the test, so damage must be
    // reported through that one type.
    EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
  }
  // Detection must not claim the shape for a text that cannot be read as it. No shape and a
  // different shape both pass, which matters where the text is sound but has another root.
  EXPECT_NE(detectXmlShape(c.text), std::optional<std::string>(c.shape));
}

// Paths name the element at fault, and an entry is numbered, from 1, when it has siblings:
// GatoMerge[2] is the second of three, while a lone Elemento has no number. Lines and columns also
// start at 1. In NulReference the two opening tags take 15 and 8 characters and Mi two more, so
// the reference begins at column 26. The literals a\x01 and b are kept apart because a hex escape
// takes in each hex digit that follows, and \x01b would be one character; Mi\xC3 is split from its
// a for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlReaderDamage,
    ::testing::Values(
        DamageCase{"Empty", "Personaje", "", "the text is empty"},
        DamageCase{"OnlyBlanks", "int", " \n\t", "the text is empty"},
        DamageCase{"OnlyDeclaration", "int", "<?xml version=\"1.0\" encoding=\"utf-16\"?>", "no root element"},
        DamageCase{"Truncated", "Personaje", kDecl + "<Personaje" + kNs + ">\n  <X>0</X>\n  <Elementos>",
                   "not well-formed XML"},
        DamageCase{"TruncatedReportsLine", "Personaje", "<Personaje>\n<Name>a</Nam>\n</Personaje>", "line 2"},
        DamageCase{"NotXml", "ArrayOfString", "PastelGoth", "no root element"},
        DamageCase{"TextOutsideRoot", "int", "<int>4</int>junk", "text outside the root element"},
        DamageCase{"TextBeforeRoot", "int", "junk<int>4</int>", "text outside the root element"},
        DamageCase{"TwoRoots", "int", "<int>4</int><int>5</int>", "more than one root element"},
        DamageCase{"OtherRoot", "Personaje", "<Persona />", "the root element is <Persona>, expected <Personaje>"},
        DamageCase{"RootCaseMatters", "Personaje", "<personaje />", "expected <Personaje>"},
        DamageCase{"ListOfOtherShape", "ArrayOfMundo", "<ArrayOfPaquete />", "expected <ArrayOfMundo>"},
        DamageCase{"LettersInFloat", "Personaje", "<Personaje><X>abc</X></Personaje>",
                   "/Personaje/X: 'abc' is not a float"},
        DamageCase{"FractionInInt", "ArrayOfItemIndividual",
                   "<ArrayOfItemIndividual><ItemIndividual><Indice>1.5</Indice></ItemIndividual></ArrayOfItemIndividual>",
                   "/ArrayOfItemIndividual/ItemIndividual/Indice: '1.5' is not a 32-bit integer"},
        DamageCase{"EntryNumberInPath", "ArrayOfGatoMerge",
                   "<ArrayOfGatoMerge><GatoMerge/><GatoMerge><NumeroGato>x</NumeroGato></GatoMerge><GatoMerge/>"
                   "</ArrayOfGatoMerge>",
                   "/ArrayOfGatoMerge/GatoMerge[2]/NumeroGato: 'x' is not"},
        DamageCase{"IntTooLarge", "int", "<int>2147483648</int>", "'2147483648' is not a 32-bit integer"},
        DamageCase{"EmptyInt", "int", "<int />", "'' is not a 32-bit integer"},
        DamageCase{"WordForBool", "boolean", "<boolean>yes</boolean>", "'yes' is not a bool"},
        DamageCase{"DeepBool", "Personaje",
                   "<Personaje><Elementos><Elemento><Rotado>True</Rotado></Elemento></Elementos></Personaje>",
                   "/Personaje/Elementos/Elemento/Rotado: 'True' is not a bool"},
        DamageCase{"BadColour", "Personaje",
                   "<Personaje><Elementos><Elemento><Color><Color><r>1</r></Color><Color><r>x</r></Color></Color>"
                   "</Elemento></Elementos></Personaje>",
                   "/Personaje/Elementos/Elemento/Color/Color[2]/r"},
        DamageCase{"FloatOverflow", "ArrayOfVector3", "<ArrayOfVector3><Vector3><x>1e39</x></Vector3></ArrayOfVector3>",
                   "'1e39' is not a float"},
        DamageCase{"LowerCaseInfinity", "ArrayOfVector3", "<ArrayOfVector3><Vector3><y>inf</y></Vector3></ArrayOfVector3>",
                   "'inf' is not a float"},
        DamageCase{"BadDouble", "ArrayOfPaquete", "<ArrayOfPaquete><Paquete><Precio>2,5</Precio></Paquete></ArrayOfPaquete>",
                   "'2,5' is not a double"},
        DamageCase{"ElementInsideValue", "int", "<int><b>4</b></int>", "holds the element <b>"},
        DamageCase{"UnknownStickerType", "ArrayOfObjetoDragable",
                   "<ArrayOfObjetoDragable><ObjetoDragable xsi:type=\"Otro\"/></ArrayOfObjetoDragable>",
                   "unknown sticker type 'Otro'"},
        DamageCase{"AbsentRecordEntry", "ArrayOfMundo", "<ArrayOfMundo><Mundo xsi:nil=\"true\" /></ArrayOfMundo>",
                   "/ArrayOfMundo/Mundo: an absent entry"},
        DamageCase{"AbsentText", "string", "<string xsi:nil=\"true\" />", "absent"},
        DamageCase{"AbsentCharacter", "Personaje", "<Personaje xsi:nil=\"true\" />", "absent"},
        DamageCase{"BadNilMark", "ArrayOfString", "<ArrayOfString><string xsi:nil=\"maybe\"/></ArrayOfString>",
                   "xsi:nil is 'maybe'"},
        DamageCase{"UnknownShape", "Personajes", "<Personajes />", "'Personajes' is not a stored XML shape"},
        // Characters XML 1.0 cannot hold are refused, never dropped or cut.
        DamageCase{"NulReference", "ArrayOfString", "<ArrayOfString><string>Mi&#0;a</string></ArrayOfString>",
                   "the character reference &#0; at line 1, column 26 names a character XML cannot hold"},
        DamageCase{"ControlReference", "string", "<string>a&#x1;</string>", "&#x1;"},
        DamageCase{"SurrogateReference", "string", "<string>&#xD800;</string>", "&#xD800;"},
        DamageCase{"ReferencePastUnicode", "string", "<string>&#x110000;</string>", "&#x110000;"},
        DamageCase{"NonCharacterReference", "string", "<string>&#xFFFE;</string>", "&#xFFFE;"},
        DamageCase{"HugeReference", "string", "<string>&#99999999999999;</string>", "names a character"},
        // The parser reads every digit and wraps round; such a reference once
        // read as a text the writer then refused to store.
        DamageCase{"ReferenceOfManyDigits", "string",
                   "<string>&#xd" + std::string(40, '1') + ";</string>", "names a character"},
        DamageCase{"RawControl", "string", std::string("<string>a\x01" "b</string>"), "U+0001 at line 1, column 10"},
        DamageCase{"InvalidUtf8", "ArrayOfString", "<ArrayOfString><string>Mi\xC3" "a</string></ArrayOfString>",
                   "not valid UTF-8 at line 1, column 26"},
        DamageCase{"EncodedSurrogate", "string", "<string>\xED\xA0\x80</string>", "not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value's text kept in its element still refuses an element after it.
INSTANTIATE_TEST_SUITE_P(TextInValues, XmlReaderDamage,
                         ::testing::Values(DamageCase{
                             "ElementAfterValueText", "ArrayOfMundo",
                             "<ArrayOfMundo><Mundo><Indice>4<b/></Indice></Mundo></ArrayOfMundo>",
                             "holds the element <b>"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One text is read into two types. TextArray can hold an absent entry and keeps its place in the
// list, while a vector of plain strings has no way to say absent, so the read fails instead of
// turning the entry into an empty text.
TEST(XmlReaderDamage, TextsListRefusesAbsentEntriesOnlyWhenAskedForPlainTexts) {
  const std::string text = "<ArrayOfString><string>a</string><string xsi:nil=\"true\"/></ArrayOfString>";
  EXPECT_EQ(Helper::Deserialize<TextArray>(text), (TextArray{"a", std::nullopt}));
  EXPECT_THROW(Helper::Deserialize<std::vector<std::string>>(text), XmlError);
}

// Long runs of plain text are checked many bytes at a time: a bad character
// is found, at its right line and column, wherever it falls in such a run,
// and the plain characters around it (tab, line ends, DEL, '~') pass.
TEST(XmlReaderDamage, BadCharacterIsFoundAtAnyPlaceInALongText) {
  struct Bad {
    std::string text;
    // Differs from 0 when the piece begins with a harmless character. In the DEL and C3 pair the
    // DEL is allowed, so the fault is the second byte.
    std::size_t badAt;  // where in `text` the fault is reported
    std::string fragment;
    // True for &#0; only: as a player's text it is four ordinary characters, and escaping the &
    // makes them storable. The others have no stored form at all.
    bool writable;  // a text the writer stores escaped
  };
  // Each piece fails for another reason: a control character, a lead byte with no continuation
  // after it, a correctly encoded code point that XML excludes, and a reference to such a
  // character.
  const std::vector<Bad> bads = {{"\x01", 0, "U+0001", false},
                                 {"\x7F\xC3", 1, "not valid UTF-8", false},
                                 {"\xEF\xBF\xBE", 0, "U+FFFE", false},
                                 {"&#0;", 0, "&#0;", true}};
  const std::string plain = "~ Lila\tgato rosa \r\n de cola larga y ojos grandes";
  for (const Bad& bad : bads) {
    // The 41 neighbouring places put the fault at each position within a block of 8, 16 or 32
    // bytes, and also just before, inside and after the line end.
    for (std::size_t at = 0; at <= 40; ++at) {
      const std::string value = plain.substr(0, at) + bad.text + plain.substr(at);
      const std::string text = "<string>" + value + "</string>";
      // Counted from 0 in the whole text, where 8 is the length of the opening string tag.
      const std::size_t offset = 8 + at + bad.badAt;
      const std::size_t lineEnd = text.rfind('\n', offset - 1);
      const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
      const std::size_t column = lineEnd == std::string::npos ? offset + 1 : offset - lineEnd;
      SCOPED_TRACE(testing::Message() << bad.fragment << " after " << at << " characters");
      try {
        Helper::Deserialize<std::string>(text);
        // Unlike FAIL this does not return, so the remaining places are still tried.
        ADD_FAILURE() << "read without error";
      } catch (const XmlError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
        // The place is checked as well as the kind of fault, since a scan by blocks could find the
        // right character and still report the start of its block.
        EXPECT_NE(message.find("line " + std::to_string(line) + ", column " + std::to_string(column)),
                  std::string::npos)
            << message;
      }
      if (bad.writable) {
        // The value also holds a CR LF, which the reader would shorten to LF if it stood raw in
        // the text. Getting it back unchanged means the writer stores the CR in a form that
        // survives reading.
        EXPECT_EQ(Helper::Deserialize<std::string>(Helper::Serialize(value)), value);
      } else {
        // The writer refuses what the reader refuses, so a text that could never be loaded again
        // is not stored.
        EXPECT_THROW(Helper::Serialize(value), XmlError);
      }
    }
  }
  // The opposite check: two runs of plain text with a DEL between them and a ~ at the end, the
  // characters next to the limits of the ASCII controls, must raise no false alarm. Only the two
  // CR LF pairs change, each to LF.
  const std::string clean = plain + "\x7F" + plain + "~";
  EXPECT_EQ(Helper::Deserialize<std::string>("<string>" + clean + "</string>"),
            "~ Lila\tgato rosa \n de cola larga y ojos grandes\x7F~ Lila\tgato rosa \n de cola larga y ojos grandes~");
}

// The reader walks pugixml's node records itself when their layout is the
// one it knows; with the library this game is built against it must be, or
// every read silently takes the slower accessor path.
TEST(XmlReaderSteps, DirectStepsHoldForTheLibraryBuiltAgainst) { EXPECT_TRUE(xmlread::useDirectSteps()); }

// Code that catches std::runtime_error relies on XmlError deriving from it.
TEST(XmlReaderDamage, ErrorIsARuntimeError) {
  EXPECT_THROW(Helper::Deserialize<int>("<int>x</int>"), std::runtime_error);
}

}  // namespace
}  // namespace lf
