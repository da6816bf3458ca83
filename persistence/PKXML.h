// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small XML component: an owned tree of elements, instructions ("<?name ...?>") and comments,
// a writer that produces indented text with CR LF line ends, and a tolerant reader for the
// subset the writer produces. All text inside is UTF-16; files are Windows-1250 ("ANSI") text,
// or UTF-16LE starting with the bytes FF FE. No namespaces, no DTD, no numeric character
// references; the only entities are &amp; &lt; &gt; &quot; (matched without regard to case).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Ends every node the writer writes.
inline constexpr std::u16string_view LineBreak = u"\r\n";

// The reader refuses documents nested deeper than this many element levels.
inline constexpr int MaxXmlNesting = 256;

enum class TpkXMLNodeKind : std::uint8_t { Element = 0, Instruction = 1, Comment = 2 };

class TpkXMLAttr {
public:
    TpkXMLAttr(std::u16string name, std::u16string value)
        : Name(std::move(name)), Value(std::move(value)) {}

    std::u16string Name;
    std::u16string Value;
};

// An attribute list in document order; the same name may occur twice.
class TpkXMLAttrs {
public:
    // Appends the attribute (the list owns it) and returns it.
    TpkXMLAttr* Add(std::unique_ptr<TpkXMLAttr> attr);
    TpkXMLAttr* Add(std::u16string name, std::u16string value);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The attribute at a 0-based index; nullptr outside 0..Count()-1.
    TpkXMLAttr* Item(int index) const;
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<TpkXMLAttr>> m_items;
};

class TpkXMLNode {
public:
    TpkXMLNode() = default;
    // Frees the whole subtree without recursion, so a tree of any depth can be destroyed.
    ~TpkXMLNode();
    TpkXMLNode(const TpkXMLNode&) = delete;
    TpkXMLNode& operator=(const TpkXMLNode&) = delete;

    // The first child whose Name equals name without regard to case (both upper-cased in the
    // ANSI code page). When there is none and create is set, a new Element named exactly name
    // is appended and returned; otherwise nullptr.
    TpkXMLNode* FindChild(std::u16string_view name, bool create);
    // Appends the node (this node owns it from now on) and returns it.
    TpkXMLNode* AddChild(std::unique_ptr<TpkXMLNode> node);
    void Clear();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // The child at a 0-based index; nullptr outside 0..ChildCount()-1.
    TpkXMLNode* Child(int index) const;

    TpkXMLAttrs Attrs;
    std::u16string Name;   // empty for comments
    std::u16string Text;   // text after the start tag up to the next "<"; a comment's text
    std::u16string CData;  // the last CDATA section directly inside the element
    TpkXMLNodeKind Kind = TpkXMLNodeKind::Element;

private:
    std::vector<std::unique_ptr<TpkXMLNode>> m_children;
};

class TpkXML {
public:
    TpkXML();
    TpkXML(const TpkXML&) = delete;
    TpkXML& operator=(const TpkXML&) = delete;

    // FindChild on Root.
    TpkXMLNode* FindNode(std::u16string_view name, bool create);

    // The whole document as text: every child of Root, indented by IndentUnit per level.
    std::u16string AsText() const;
    // AsText as bytes: UTF-16LE after FF FE when Unicode, otherwise ANSI. Empty text, no bytes.
    std::string AsBytes() const;
    // Writes AsBytes to the stream; false when the stream reports an error.
    bool SaveToStream(std::ostream& stream) const;
    // Replaces the file atomically with AsBytes: on failure the earlier file stays as it was
    // and the result is false.
    bool SaveToFile(const std::string& path) const;

    // Reads the whole stream and parses it; false for an empty stream or a failed parse.
    bool LoadFromStream(std::istream& stream);
    // False for a missing, unreadable or empty file, a file larger than maxBytes (refused
    // before it is read) or a failed parse; otherwise the result of LoadFromBuffer.
    bool LoadFromFile(const std::string& path, std::size_t maxBytes = DefaultMaxFileBytes);
    // Empties Root first, then parses the bytes: fewer than 2 bytes is a failure; FF FE at the
    // start selects UTF-16LE (a trailing odd byte is ignored) and sets Unicode, anything else is
    // ANSI and clears it. Nodes parsed before a failure stay in the tree. Accepts a document
    // whose last end tags are missing; refuses nesting deeper than MaxXmlNesting.
    bool LoadFromBuffer(std::string_view bytes);

    static constexpr std::size_t DefaultMaxFileBytes = std::size_t{256} << 20;

    std::unique_ptr<TpkXMLNode> Root;  // nameless; its children are the top-level nodes
    bool Unicode = false;
    std::u16string IndentUnit = u"\t";
};

// Copies text, putting replacement wherever pattern occurs (matched without regard to case in
// the ANSI code page), scanning from the left and going on after each occurrence. An empty
// pattern leaves the text unchanged.
std::u16string ReplaceAllNoCase(std::u16string_view text, std::u16string_view pattern,
                                std::u16string_view replacement);
// & < > and the double quote to their entities; the apostrophe is left alone.
std::u16string EscapeText(std::u16string_view text);
// &quot; &gt; &lt; &amp; (in any letter case) back to characters; other entities stay.
std::u16string UnescapeText(std::u16string_view text);
