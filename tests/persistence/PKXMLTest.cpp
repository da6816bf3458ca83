// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/PKXML.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "platform/CodePage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

namespace {

// Goes through the ANSI code page, so characters outside it appear as '?' both in failure output
// and in the strings being compared.
std::string Utf8(std::u16string_view wide) {
    return AnsiToUtf8(WideToAnsi(wide));
}

// A compact picture of a subtree: name[attr=value;...]{text}<cdata>(children,...), with "?" in
// front of instructions and "!" in front of comments.
std::string Dump(const TpkXMLNode& node) {
    std::string out;
    if (node.Kind == TpkXMLNodeKind::Instruction) {
        out += "?";
    } else if (node.Kind == TpkXMLNodeKind::Comment) {
        out += "!";
    }
    out += Utf8(node.Name);
    if (node.Attrs.Count() > 0) {
        out += "[";
        for (int i = 0; i < node.Attrs.Count(); ++i) {
            out += (i > 0 ? ";" : "") + Utf8(node.Attrs.Item(i)->Name) + "=" +
                   Utf8(node.Attrs.Item(i)->Value);
        }
        out += "]";
    }
    if (!node.Text.empty()) {
        out += "{" + Utf8(node.Text) + "}";
    }
    if (!node.CData.empty()) {
        out += "<" + Utf8(node.CData) + ">";
    }
    if (node.ChildCount() > 0) {
        out += "(";
        for (int i = 0; i < node.ChildCount(); ++i) {
            out += (i > 0 ? "," : "") + Dump(*node.Child(i));
        }
        out += ")";
    }
    return out;
}

std::string DumpDocument(const TpkXML& xml) {
    std::string out;
    // Root itself is never printed. Its top-level children are joined by commas, so an empty tree
    // dumps as the empty string.
    for (int i = 0; i < xml.Root->ChildCount(); ++i) {
        out += (i > 0 ? "," : "") + Dump(*xml.Root->Child(i));
    }
    return out;
}

// Adds a child with the given name and text and returns a pointer into the tree. The parent owns
// the node, so the pointer is only valid while the tree holds it.
TpkXMLNode* AddElement(TpkXMLNode& parent, std::u16string name, std::u16string text = {}) {
    auto node = std::make_unique<TpkXMLNode>();
    node->Name = std::move(name);
    node->Text = std::move(text);
    return parent.AddChild(std::move(node));
}

// Each UTF-16 unit becomes its low byte then its high byte; for example '<' (0x3C) gives 3C 00.
// withMark puts FF FE in front.
std::string Utf16Le(std::u16string_view text, bool withMark = true) {
    std::string bytes = withMark ? "\xFF\xFE" : "";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(PKXMLWriter, WritesEachKindOfNodeExactly) {
    struct Case {
        const char* name;
        std::function<void(TpkXML&)> build;
        std::u16string expected;
    };
    // Expected output uses CR LF line ends and one IndentUnit per level. An element with text
    // writes the text right after its start tag, then its children on the following lines.
    const Case cases[] = {
        {"element with attribute, text and an empty child",
         [](TpkXML& xml) {
             TpkXMLNode* a = AddElement(*xml.Root, u"a", u"t&u");
             a->Attrs.Add(u"x", u"1<2");
             AddElement(*a, u"b");
         },
         u"<a x=\"1&lt;2\">t&amp;u\r\n\t<b/>\r\n</a>\r\n"},
        {"top-level comment, its text not escaped",
         [](TpkXML& xml) { AddElement(*xml.Root, u"", u"hi <&>")->Kind = TpkXMLNodeKind::Comment; },
         u"<!-- hi <&> -->\r\n"},
        {"instruction with an attribute",
         [](TpkXML& xml) {
             TpkXMLNode* pi = AddElement(*xml.Root, u"xml");
             pi->Kind = TpkXMLNodeKind::Instruction;
             pi->Attrs.Add(u"version", u"1.0");
         },
         u"<?xml version=\"1.0\"?>\r\n"},
        {"CDATA without children: end tag not indented",
         [](TpkXML& xml) {
             TpkXMLNode* a = AddElement(*xml.Root, u"a");
             // The CDATA sits two levels in, below e's text, while e's end tag starts at column
             // zero.
             AddElement(*a, u"e", u"t")->CData = u"x<&";
         },
         u"<a>\r\n\t<e>t\r\n\t\t<![CDATA[x<&]]>\r\n</e>\r\n</a>\r\n"},
        {"text only is one line; no text is an empty-element tag",
         [](TpkXML& xml) {
             AddElement(*xml.Root, u"a", u"x");
             AddElement(*xml.Root, u"b");
         },
         u"<a>x</a>\r\n<b/>\r\n"},
        {"escaping: apostrophe kept, quote escaped",
         [](TpkXML& xml) { AddElement(*xml.Root, u"a", u"\"'<>&"); },
         u"<a>&quot;'&lt;&gt;&amp;</a>\r\n"},
        {"three levels with a comment and an instruction inside",
         [](TpkXML& xml) {
             TpkXMLNode* a = AddElement(*xml.Root, u"a");
             TpkXMLNode* b = AddElement(*a, u"b", u"bt");
             AddElement(*b, u"", u"c")->Kind = TpkXMLNodeKind::Comment;
             AddElement(*b, u"d", u"1");
             // An instruction's text follows its closing ?> on the same line.
             AddElement(*a, u"p", u"pt")->Kind = TpkXMLNodeKind::Instruction;
         },
         u"<a>\r\n\t<b>bt\r\n\t\t<!-- c -->\r\n\t\t<d>1</d>\r\n\t</b>\r\n\t<?p?>pt\r\n</a>\r\n"},
        {"another indent unit",
         [](TpkXML& xml) {
             xml.IndentUnit = u"  ";
             AddElement(*AddElement(*xml.Root, u"a"), u"b");
         },
         u"<a>\r\n  <b/>\r\n</a>\r\n"},
        {"an empty document", [](TpkXML&) {}, u""},
    };
    for (const Case& c : cases) {
        TpkXML xml;
        c.build(xml);
        // Comparing as UTF-8 strings keeps failure messages readable.
        EXPECT_EQ(Utf8(xml.AsText()), Utf8(c.expected)) << c.name;
    }
}

TEST(PKXMLWriter, BytesAreAnsiOrUtf16WithMark) {
    TpkXML xml;
    AddElement(*xml.Root, u"\u017C", u"\u0105\u4E2D");  // ż, ą and a character not in the code page
    // In ANSI mode the character outside the code page is written as '?'.
    EXPECT_EQ(xml.AsBytes(), "<\xBF>\xB9?</\xBF>\r\n");

    xml.Unicode = true;
    // Unicode mode writes the FF FE mark and then UTF-16LE, so the CJK character survives.
    EXPECT_EQ(xml.AsBytes(), Utf16Le(u"<\u017C>\u0105\u4E2D</\u017C>\r\n"));

    std::ostringstream stream;
    EXPECT_TRUE(xml.SaveToStream(stream));
    // SaveToStream must write exactly the bytes AsBytes returns.
    EXPECT_EQ(stream.str(), xml.AsBytes());

    TpkXML empty;
    empty.Unicode = true;
    EXPECT_EQ(empty.AsBytes(), "") << "no text, not even the byte-order mark";
}

TEST(PKXMLReader, AcceptsTheToleratedFormsAndRefusesBrokenOnes) {
    struct Case {
        const char* input;
        bool accepted;
        const char* tree;
    };
    // Tolerated: entity names in any case, unescaped once only (&amp;lt; stays &lt;), and &apos;
    // kept; text trimmed at both ends but attribute values not; duplicate attributes in order; a
    // later CDATA replacing an earlier one; unclosed elements; end tags differing in case; text
    // after an empty child going to that child. Refused: text on both sides of a child,
    // single-quoted or bare values, text before the first tag, a space after the slash.
    const Case cases[] = {
        // What the writer produces, and the tolerances.
        {"<?xml version=\"1.0\"?>\r\n<a/>", true, "?xml[version=1.0],a"},
        {"<?xml version=\"1.0\" ?><a/>", true, "?xml[version=1.0],a"},
        {"<?xml v=\"1\"?>junk\r\n<a/>", true, "?xml[v=1]{junk},a"},
        {"<a><![CDATA[x<y]]><b/></a>", true, "a<x<y>(b)"},
        {"<a><![cdata[1]]><![CDATA[2]]></a>", true, "a<2>"},
        {"<a><![CDATA[never closed", true, "a"},
        {"<a>&LT;&Amp;&apos;&amp;lt;</a>", true, "a{<&&apos;&lt;}"},
        {"<a><b/>x</a>", true, "a(b{x})"},
        {"<a>\r\n\t<b>z</b>\r\n</a>\r\n", true, "a(b{z})"},
        {"<A></a>", true, "A"},
        {"<a><b></b>", true, "a(b)"},
        {"<a>text without an end", true, "a{text without an end}"},
        {"<a x=\"1\"  y = \"&quot;2&quot;\" x=\"3\"/>", true, "a[x=1;y=\"2\";x=3]"},
        {"<a x=\"  v  \"/>", true, "a[x=  v  ]"},
        {"<a>  t  &amp;\t</a>", true, "a{t  &}"},
        {"<!-- hi --><a/>", true, "!{hi},a"},
        {"<a><!--c--><b/></a>", true, "a(!{c},b)"},
        {"<!DOCTYPE a><a/>", true, "!"},
        // Refused: what is parsed before the fault stays in the tree.
        {"<a>x<b>z</b>y</a>", false, "a{x}(b{z})"},
        {"<a></b>", false, "a"},
        {"<a></a", false, "a"},
        {"x<a/>", false, ""},
        {"  ", false, ""},
        {"<>", false, ""},
        {"<a x='1'/>", false, ""},
        {"<a x>", false, ""},
        {"<a x=1>", false, ""},
        {"<a x=\"1", false, ""},
        {"<a/ >", false, ""},
        {"<a x=\"1\"/ >", false, ""},
        {"<?xml a=\"1\"?x>", false, ""},
        {"<a><!-x", false, "a"},
    };
    for (const Case& c : cases) {
        TpkXML xml;
        // Both the result and the tree are checked, because a refused input keeps what was read
        // before the fault.
        EXPECT_EQ(xml.LoadFromBuffer(c.input), c.accepted) << c.input;
        EXPECT_EQ(DumpDocument(xml), c.tree) << c.input;
        // Byte input without the mark never switches Unicode on.
        EXPECT_FALSE(xml.Unicode) << c.input;
    }
}

TEST(PKXMLReader, ReadsEverythingTheWriterWrites) {
    TpkXML xml;
    TpkXMLNode* pi = AddElement(*xml.Root, u"xml");
    pi->Kind = TpkXMLNodeKind::Instruction;
    pi->Attrs.Add(u"version", u"1.0");
    AddElement(*xml.Root, u"", u"note -- here")->Kind = TpkXMLNodeKind::Comment;
    TpkXMLNode* a = AddElement(*xml.Root, u"Ża", u"a \"quoted\" <text> & more");
    a->Attrs.Add(u"k", u"v & <w>");
    a->CData = u"raw <data> & stuff";
    TpkXMLNode* b = AddElement(*a, u"b");
    AddElement(*b, u"c", u"deep");
    AddElement(*b, u"d");
    AddElement(*a, u"", u"inner")->Kind = TpkXMLNodeKind::Comment;

    // A round trip in each encoding: the copy must dump the same tree, take Unicode from the
    // bytes, and write the same bytes again.
    for (const bool unicode : {false, true}) {
        xml.Unicode = unicode;
        TpkXML copy;
        ASSERT_TRUE(copy.LoadFromBuffer(xml.AsBytes())) << unicode;
        EXPECT_EQ(copy.Unicode, unicode);
        EXPECT_EQ(DumpDocument(copy), DumpDocument(xml));
        EXPECT_EQ(copy.AsBytes(), xml.AsBytes());
    }
}

TEST(PKXMLReader, ReadsUtf16LittleEndianAfterTheMark) {
    TpkXML xml;
    // A trailing odd byte is ignored; characters outside the code page survive in attribute
    // values but come back as '?' from the trimmed text.
    const std::string bytes = Utf16Le(u"<a v=\"\u4E2D\"> \u017C\u4E2D </a>") + "x";
    ASSERT_TRUE(xml.LoadFromBuffer(bytes));
    EXPECT_TRUE(xml.Unicode);
    // FindNode matches names in any case, so A finds a.
    const TpkXMLNode* a = xml.FindNode(u"A", false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Attrs.Item(0)->Value, u"\u4E2D");
    // The padded five-unit text is trimmed to two units: ż, then '?' for the CJK character.
    EXPECT_EQ(a->Text, u"\u017C?");

    xml.Unicode = true;
    EXPECT_EQ(xml.AsBytes(), Utf16Le(u"<a v=\"\u4E2D\">\u017C?</a>\r\n"));

    // The same characters without the mark are read as ANSI bytes, NULs and all.
    TpkXML ansi;
    // Without the mark, the zero bytes of UTF-16 are read as ANSI and break the tag, so the load
    // fails and Unicode stays false.
    EXPECT_FALSE(ansi.LoadFromBuffer(Utf16Le(u"<a/>", false)));
    EXPECT_FALSE(ansi.Unicode);
}

TEST(PKXMLReader, ReadsAnsiPolishLetters) {
    TpkXML xml;
    ASSERT_TRUE(xml.LoadFromBuffer("<\xBF\xF3\xB3w>\xB9\xEA</\xAF\xD3\xA3W>"));
    const TpkXMLNode* node = xml.FindNode(u"\u017B\u00D3\u0141W", false);  // ŻÓŁW
    ASSERT_NE(node, nullptr);
    // The upper-case lookup found the lower-case name, and the end tag in the other letter case
    // still closed it.
    EXPECT_EQ(node->Name, u"\u017C\u00F3\u0142w");
    EXPECT_EQ(node->Text, u"\u0105\u0119");
}

TEST(PKXMLReader, TooShortMissingOrEmptyInputFails) {
    TempFolder dir;
    WriteTestFile(dir / "empty.xml", "");
    WriteTestFile(dir / "one.xml", "<");
    WriteTestFile(dir / "good.xml", "<a/>");

    TpkXML xml;
    ASSERT_TRUE(xml.LoadFromFile(dir / "good.xml"));
    EXPECT_EQ(DumpDocument(xml), "a");
    EXPECT_FALSE(xml.LoadFromBuffer("<"));
    // LoadFromBuffer clears the tree first, so the refused one-byte input leaves nothing of
    // good.xml.
    EXPECT_EQ(xml.Root->ChildCount(), 0) << "the old tree is gone before the input is looked at";

    for (const char* name : {"empty.xml", "one.xml", "missing.xml"}) {
        TpkXML fresh;
        EXPECT_FALSE(fresh.LoadFromFile(dir / name)) << name;
        EXPECT_EQ(fresh.Root->ChildCount(), 0) << name;
        EXPECT_FALSE(fresh.Unicode) << name;
    }
    TpkXML fromStream;
    std::istringstream emptyStream;
    EXPECT_FALSE(fromStream.LoadFromStream(emptyStream));
    std::istringstream stream("<a>1</a>");
    EXPECT_TRUE(fromStream.LoadFromStream(stream));
    EXPECT_EQ(DumpDocument(fromStream), "a{1}");
    // good.xml holds four bytes, one more than the limit of 3, so LoadFromFile refuses it.
    EXPECT_FALSE(xml.LoadFromFile(dir / "good.xml", 3)) << "larger than the limit";
}

TEST(PKXMLReader, BoundsNestingDepth) {
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += "<a>";
        }
        return text;
    };
    TpkXML xml;
    // Exactly MaxXmlNesting unclosed elements is accepted; one more is refused.
    EXPECT_TRUE(xml.LoadFromBuffer(nested(MaxXmlNesting)));
    EXPECT_FALSE(xml.LoadFromBuffer(nested(MaxXmlNesting + 1)));
    EXPECT_FALSE(xml.LoadFromBuffer(nested(1'000'000)));
    // The last load is refused but keeps the tree built up to the limit, which the walk below
    // measures.
    EXPECT_FALSE(xml.LoadFromBuffer(nested(1'000'000) + "<!-- c -->"));
    // What was read stays, MaxXmlNesting levels deep.
    int depth = 0;
    // Follows first children down from Root, counting one per level.
    for (const TpkXMLNode* node = xml.Root.get(); node->ChildCount() > 0; node = node->Child(0)) {
        ++depth;
    }
    EXPECT_EQ(depth, MaxXmlNesting);
}

TEST(PKXMLTree, DestroysAndWritesDeepTreesWithoutRecursion) {
    TpkXML xml;
    TpkXMLNode* node = xml.Root.get();
    // Builds a chain 200,000 deep, each node the only child of the one before.
    for (int i = 0; i < 200'000; ++i) {
        node = AddElement(*node, u"n");
    }
    // With an empty IndentUnit no line is indented, so the size is easy to count: 199,999 × 11 + 6
    // = 2,199,995 characters.
    xml.IndentUnit = u"";
    // Every node but the last: "<n>" CR LF ... "</n>" CR LF; the last: "<n/>" CR LF.
    EXPECT_EQ(xml.AsText().size(), 199'999u * 11u + 6u);
    // Clearing the root must free all 200,000 levels and leave it with no children.
    xml.Root->Clear();
    EXPECT_EQ(xml.Root->ChildCount(), 0);
}

TEST(PKXMLReader, ParsesLongRunsInLinearTime) {
    // 4 << 20 is 4,194,304 characters. size / 5 gives 838,860 copies of the five-character &amp;,
    // about the same length.
    const std::size_t size = std::size_t{4} << 20;
    const std::string run(size, 'x');
    std::string ampersands;
    for (std::size_t i = 0; i < size / 5; ++i) {
        ampersands += "&amp;";
    }
    std::string manyElements = "<r>";
    // Repeats a small element with an attribute and an entity until the text reaches half of size,
    // about two million characters.
    while (manyElements.size() < size / 2) {
        manyElements += "<e k=\"v\">t&lt;</e>";
    }
    manyElements += "</r>";
    struct Case {
        const char* name;
        std::string input;
    };
    const Case cases[] = {
        {"text", "<a>" + run + "</a>"},
        {"entities", "<a>" + ampersands + "</a>"},
        {"comment", "<!--" + run + "--><a/>"},
        {"unterminated comment", "<!--" + run},
        {"CDATA", "<a><![CDATA[" + run + "]]></a>"},
        {"attribute value", "<a v=\"" + ampersands + "\"/>"},
        {"name", "<" + run + "/>"},
        {"many elements", manyElements},
    };
    for (const Case& c : cases) {
        TpkXML xml;
        const auto start = std::chrono::steady_clock::now();
        // Every case, the unterminated comment included, must load as accepted.
        EXPECT_TRUE(xml.LoadFromBuffer(c.input)) << c.name;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Only a guard against a hang: a quadratic scan of these inputs takes minutes, a linear
        // one well under a second; how fast it really is belongs to the benchmarks.
        EXPECT_LT(elapsed, std::chrono::seconds(30)) << c.name;
    }
}

TEST(PKXMLTree, FindChildIgnoresCaseAndAppendsWhenAsked) {
    TpkXML xml;
    // FindNode searches Root's children; with false it returns nullptr instead of adding a node.
    EXPECT_EQ(xml.FindNode(u"Plansza", false), nullptr);
    TpkXMLNode* board = xml.FindNode(u"Plansza", true);
    ASSERT_NE(board, nullptr);
    // A second lookup in other letter case returns the same node and adds nothing.
    EXPECT_EQ(xml.FindNode(u"pLANSZA", true), board);
    EXPECT_EQ(xml.Root->ChildCount(), 1);

    TpkXMLNode* first = board->FindChild(u"Pz", true);
    TpkXMLNode* second = board->FindChild(u"\u017C\u00F3\u0142w", true);  // żółw
    EXPECT_EQ(board->FindChild(u"PZ", false), first);
    EXPECT_EQ(board->FindChild(u"\u017B\u00D3\u0141W", false), second);  // ŻÓŁW
    // A trailing space is not ignored, because names are compared whole.
    EXPECT_EQ(board->FindChild(u"Pz ", false), nullptr);
    EXPECT_EQ(board->Child(1), second);
    EXPECT_EQ(second->Name, u"\u017C\u00F3\u0142w");
    EXPECT_EQ(second->Kind, TpkXMLNodeKind::Element);
    // Child and Attrs.Item return nullptr for any index out of range, -1 included.
    EXPECT_EQ(board->Child(2), nullptr);
    EXPECT_EQ(board->Child(-1), nullptr);
    EXPECT_EQ(board->Attrs.Item(0), nullptr);
    board->Attrs.Add(u"n", u"v");
    EXPECT_EQ(board->Attrs.Item(0)->Value, u"v");
    EXPECT_EQ(board->Attrs.Item(1), nullptr);
}

TEST(PKXMLText, ReplaceAllNoCase) {
    struct Case {
        std::u16string text, pattern, replacement, expected;
    };
    // Matches are taken left to right without overlap, so aaa with aa gives -a. In aabaaab, AAB
    // matches at 0 and at 4, leaving the a at 3. Characters outside the code page compare as '?',
    // so ? matches the CJK character, and the surrogate pair counts as one match, giving x!!!.
    const Case cases[] = {
        {u"aXbxc", u"x", u"-", u"a-b-c"},
        {u"abc", u"", u"-", u"abc"},
        {u"aaa", u"aa", u"-", u"-a"},
        {u"aabaaab", u"AAB", u"<>", u"<>a<>"},
        {u"\u0105\u0104", u"\u0104", u"a", u"aa"},     // ą Ą
        {u"x\u4E2D?\U0001F600", u"?", u"!", u"x!!!"},  // not in the code page: '?'
        {u"&Amp;&amp;", u"&AMP;", u"&", u"&&"},
        {u"", u"x", u"y", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(ReplaceAllNoCase(c.text, c.pattern, c.replacement)), Utf8(c.expected))
            << Utf8(c.text) << " / " << Utf8(c.pattern);
    }
    // Escaping leaves the apostrophe alone.
    EXPECT_EQ(EscapeText(u"a&b<c>d\"e'f"), u"a&amp;b&lt;c&gt;d&quot;e'f");
    // Unescaping matches any case but covers only quot, gt, lt and amp, so &apos; and numeric
    // references stay as written.
    EXPECT_EQ(UnescapeText(u"&QUOT;&gt;&lT;&amp;&apos;&#60;"), u"\"><&&apos;&#60;");
    // Escaping turns the & of &lt; into &amp;, so the round trip gives back the original text.
    EXPECT_EQ(UnescapeText(EscapeText(u"&lt; <&>\"")), u"&lt; <&>\"");
}

// Escaping and unescaping are four ReplaceAllNoCase passes each, in a fixed order.
TEST(PKXMLText, EscapingEqualsTheFourReplacementsInOrder) {
    // The alphabet holds the letters of the entity names in both cases, the markup characters, a
    // code-page letter pair, a CJK character and the two halves of a surrogate pair, which can end
    // up apart.
    const std::u16string alphabet = u"&;qQuUoOtTgGlLaAmMpP<>\"'x?\u0105\u0104\u4E2D\xD83D\xDE00";
    // The fixed seed 7 makes the 20,000 rounds the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::u16string text;
        const auto length = random() % 24;
        for (unsigned i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        // & goes first so the & of later entities is not escaped again, and &amp; is undone last
        // for the same reason.
        std::u16string escaped = ReplaceAllNoCase(text, u"&", u"&amp;");
        escaped = ReplaceAllNoCase(escaped, u"<", u"&lt;");
        escaped = ReplaceAllNoCase(escaped, u">", u"&gt;");
        escaped = ReplaceAllNoCase(escaped, u"\"", u"&quot;");
        std::u16string unescaped = ReplaceAllNoCase(text, u"&quot;", u"\"");
        unescaped = ReplaceAllNoCase(unescaped, u"&gt;", u">");
        unescaped = ReplaceAllNoCase(unescaped, u"&lt;", u"<");
        unescaped = ReplaceAllNoCase(unescaped, u"&amp;", u"&");
        ASSERT_EQ(EscapeText(text), escaped) << Utf8(text);
        ASSERT_EQ(UnescapeText(text), unescaped) << Utf8(text);
    }
}

TEST(PKXMLFile, SavesAtomicallyAndReportsFailure) {
    TempFolder dir;
    TpkXML xml;
    AddElement(*xml.Root, u"a", u"1");
    const std::string path = dir / "doc.xml";
    ASSERT_TRUE(xml.SaveToFile(path));
    // The written file holds the ANSI bytes with a CR LF at the end.
    EXPECT_EQ(ReadTestFile(path), "<a>1</a>\r\n");

    WriteTestFile(dir / "plain-file", "x");
    // A path below a plain file cannot be created, so SaveToFile returns false.
    EXPECT_FALSE(xml.SaveToFile(dir / "plain-file/doc.xml"));

    xml.Unicode = true;
    ASSERT_TRUE(xml.SaveToFile(path));
    TpkXML back;
    ASSERT_TRUE(back.LoadFromFile(path));
    // Loading the Unicode file sets Unicode from its mark.
    EXPECT_TRUE(back.Unicode);
    EXPECT_EQ(DumpDocument(back), "a{1}");
}

}  // namespace
