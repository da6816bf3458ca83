// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/PKXML.h"

#include <array>
#include <exception>
#include <istream>
#include <iterator>
#include <ostream>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace {

using KeyTable = std::array<unsigned char, 65536>;

// The upper-cased ANSI byte of every UTF-16 code unit; characters the code page cannot hold
// become '?', as a conversion to ANSI makes them. Names and patterns are compared by these
// keys, so no text is ever converted and upper-cased whole just to compare it.
const KeyTable& AnsiUpperKeys() {
    static const std::unique_ptr<KeyTable> keys = [] {
        auto table = std::make_unique<KeyTable>();
        table->fill(static_cast<unsigned char>('?'));
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::u16string wide = AnsiToWide(byte);
            const std::string upper = AnsiUpper(byte);
            if (wide.size() == 1 && upper.size() == 1) {
                (*table)[wide[0]] = static_cast<unsigned char>(upper[0]);
            }
        }
        return table;
    }();
    return *keys;
}

// One character's key at text[pos], advancing pos: a surrogate pair is one character that the
// code page cannot hold, like a lone surrogate.
unsigned char NextKey(const KeyTable& keys, std::u16string_view text, std::size_t& pos) {
    const char16_t unit = text[pos++];
    if (unit >= 0xD800 && unit <= 0xDBFF && pos < text.size() && text[pos] >= 0xDC00 &&
        text[pos] <= 0xDFFF) {
        ++pos;
        return static_cast<unsigned char>('?');
    }
    return keys[unit];
}

bool NamesEqual(std::u16string_view a, std::u16string_view b) {
    const KeyTable& keys = AnsiUpperKeys();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (NextKey(keys, a, i) != NextKey(keys, b, j)) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

// Trimming is done as on the text converted to the ANSI code page and back, so characters that
// code page cannot hold come back as '?'. Only U+0000..U+0020 become bytes up to 0x20, so the
// ends can be found before converting, and plain ASCII needs no conversion at all.
class Trimmed {
public:
    explicit Trimmed(std::u16string_view text) {
        std::size_t first = 0;
        std::size_t last = text.size();
        while (first < last && text[first] <= 0x20) {
            ++first;
        }
        while (last > first && text[last - 1] <= 0x20) {
            --last;
        }
        m_view = text.substr(first, last - first);
        for (const char16_t c : m_view) {
            if (c >= 0x80) {
                m_converted = AnsiToWide(WideToAnsi(m_view));
                m_view = m_converted;
                break;
            }
        }
    }
    Trimmed(const Trimmed&) = delete;
    Trimmed& operator=(const Trimmed&) = delete;

    std::u16string_view view() const { return m_view; }

private:
    std::u16string m_converted;
    std::u16string_view m_view;
};

std::u16string Trim(std::u16string_view text) {
    return std::u16string(Trimmed(text).view());
}

bool IsBlank(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}
bool EndsElementName(char16_t c) {
    return IsBlank(c) || c == u'/' || c == u'>';
}
bool EndsAttributeName(char16_t c) {
    return IsBlank(c) || c == u'=' || c == u'>';
}
bool EndsAttributeValue(char16_t c) {
    return c == u'"';
}
bool EndsText(char16_t c) {
    return c == u'<';
}
bool EndsClosingName(char16_t c) {
    return IsBlank(c) || c == u'>';
}

struct TagResult {
    bool ok = false;
    bool noChildren = false;
    bool isCData = false;
};

// The reader keeps a position and an end flag. Taking a character at the end sets the flag and
// yields U+0000; once set, the flag stays set, every loop stops and every further character
// taken is U+0000. Every scan is a single pass over the text, so parsing is linear in its size.
class Reader {
public:
    explicit Reader(std::u16string_view text) : m_text(text) {}

    bool ParseChildren(TpkXMLNode& parent, int level) {
        while (!m_end) {
            if (!Expect(u'<')) {
                return false;
            }
            if (Next() == u'/') {
                const std::u16string_view name = ReadUntil(EndsClosingName);
                SkipBlanks();
                return Next() == u'>' && NamesEqual(name, parent.Name);
            }
            Back();
            // Nesting is bounded so that a hostile file cannot exhaust the stack.
            if (level >= MaxXmlNesting) {
                return false;
            }
            auto node = std::make_unique<TpkXMLNode>();
            const TagResult tag = ParseTag(*node, parent);
            if (!tag.ok) {
                return false;
            }
            if (!tag.isCData) {
                TpkXMLNode* added = parent.AddChild(std::move(node));
                if (!tag.noChildren && !ParseChildren(*added, level + 1)) {
                    return false;
                }
            }
            SkipBlanks();
        }
        return true;
    }

private:
    char16_t Next() {
        if (m_pos >= m_text.size()) {
            m_end = true;
            return u'\0';
        }
        return m_text[m_pos++];
    }

    // Undoes the last Next; at the end there is nothing to undo.
    void Back() {
        if (!m_end && m_pos > 0) {
            --m_pos;
        }
    }

    void SkipBlanks() {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) {
            ++m_pos;
        }
        if (m_pos >= m_text.size()) {
            m_end = true;
        }
    }

    bool Expect(char16_t c) {
        SkipBlanks();
        return Next() == c;
    }

    // n characters; false (and the end flag set) when fewer remain.
    bool ReadCount(std::size_t n, std::u16string_view& taken) {
        if (m_text.size() - m_pos < n) {
            m_pos = m_text.size();
            m_end = true;
            return false;
        }
        taken = m_text.substr(m_pos, n);
        m_pos += n;
        return true;
    }

    // Characters up to (not including) the first one for which stops is true, or to the end.
    template <typename Pred>
    std::u16string_view ReadUntil(Pred stops) {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !stops(m_text[m_pos])) {
            ++m_pos;
        }
        if (m_pos >= m_text.size()) {
            m_end = true;
        }
        return m_text.substr(start, m_pos - start);
    }

    // The text before the terminator, which is consumed; empty when no terminator follows.
    std::u16string_view ReadUntilTerminator(std::u16string_view terminator) {
        const std::size_t found = m_text.find(terminator, m_pos);
        if (found == std::u16string_view::npos) {
            m_pos = m_text.size();
            m_end = true;
            return {};
        }
        const std::u16string_view taken = m_text.substr(m_pos, found - m_pos);
        m_pos = found + terminator.size();
        return taken;
    }

    // The "<" has been taken. A CDATA section goes to the parent's CData and makes no node.
    TagResult ParseTag(TpkXMLNode& node, TpkXMLNode& parent) {
        const char16_t first = Next();
        if (first == u'!') {
            return ParseCDataOrComment(node, parent);
        }
        TagResult result;
        if (first == u'?') {
            result.noChildren = true;
            node.Kind = TpkXMLNodeKind::Instruction;
        } else {
            Back();
        }
        const NameEnd end = ParseName(node, result);
        if (end == NameEnd::Refused ||
            (end == NameEnd::AttributesFollow && !ParseAttributes(node, result))) {
            return result;
        }
        // Text after an empty-element tag or an instruction belongs to that node as well.
        SkipBlanks();
        node.Text = UnescapeText(Trimmed(ReadUntil(EndsText)).view());
        result.ok = true;
        return result;
    }

    // "<!" has been taken: a CDATA section, or any other construct, taken for a comment running
    // to the next "-->".
    TagResult ParseCDataOrComment(TpkXMLNode& node, TpkXMLNode& parent) {
        TagResult result;
        std::u16string_view seven;
        if (!ReadCount(7, seven)) {
            return result;
        }
        if (NamesEqual(seven, u"[CDATA[")) {
            parent.CData = std::u16string(ReadUntilTerminator(u"]]>"));
            result.isCData = true;
            result.ok = true;
            return result;
        }
        m_pos -= seven.size();
        result.noChildren = true;
        node.Kind = TpkXMLNodeKind::Comment;
        Next();
        Next();
        node.Text = Trim(ReadUntilTerminator(u"-->"));
        result.ok = true;
        return result;
    }

    enum class NameEnd { Refused, TagEnded, AttributesFollow };

    // The element's name, and the tag's end when it follows at once: ">" or "/>" (no children).
    // Refused: no name, or a "/" not followed by ">".
    NameEnd ParseName(TpkXMLNode& node, TagResult& result) {
        const std::u16string_view name = ReadUntil(EndsElementName);
        SkipBlanks();
        char16_t delimiter = Next();
        if (delimiter == u'/') {
            result.noChildren = true;
            delimiter = Next();
            if (delimiter != u'>') {
                return NameEnd::Refused;
            }
        }
        if (delimiter != u'>') {
            Back();
        }
        if (name.empty()) {
            return NameEnd::Refused;
        }
        node.Name = std::u16string(name);
        return delimiter == u'>' ? NameEnd::TagEnded : NameEnd::AttributesFollow;
    }

    // Attributes up to the tag's end: ">", "/>" (no children), "?>" after an instruction, or
    // the end of the text. False for an attribute without `="value"` or a "/" or "?" not
    // followed by ">".
    bool ParseAttributes(TpkXMLNode& node, TagResult& result) {
        while (!m_end) {
            SkipBlanks();
            const char16_t c = Next();
            if (c == u'/') {
                result.noChildren = true;
                return Next() == u'>';
            }
            if (c == u'>') {
                return true;
            }
            Back();
            const std::u16string_view attrName = ReadUntil(EndsAttributeName);
            if (node.Kind == TpkXMLNodeKind::Instruction && attrName == u"?") {
                return Next() == u'>';
            }
            if (!Expect(u'=') || !Expect(u'"')) {
                return false;
            }
            const std::u16string_view value = ReadUntil(EndsAttributeValue);
            if (!Expect(u'"')) {
                return false;
            }
            node.Attrs.Add(Trim(attrName), UnescapeText(value));
        }
        return true;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
    bool m_end = false;
};

class Writer {
public:
    Writer(std::u16string_view indentUnit, std::u16string& out) : m_unit(indentUnit), m_out(out) {}

    // Iterative, so the depth of a tree built in code does not matter.
    void WriteChildrenOf(const TpkXMLNode& root) {
        struct Frame {
            const TpkXMLNode* node;
            int next;
        };
        std::vector<Frame> stack{{&root, 0}};
        std::u16string indent;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next < frame.node->ChildCount()) {
                const TpkXMLNode& child = *frame.node->Child(frame.next++);
                if (WriteStart(child, indent)) {
                    stack.push_back({&child, 0});
                    indent += m_unit;
                }
                continue;
            }
            const TpkXMLNode* done = frame.node;
            stack.pop_back();
            if (!stack.empty()) {
                indent.resize(indent.size() - m_unit.size());
                WriteEnd(*done, indent);
            }
        }
    }

private:
    static bool HasContent(const TpkXMLNode& node) {
        return !node.CData.empty() || node.ChildCount() > 0;
    }
    static bool IsEmpty(const TpkXMLNode& node) { return node.Text.empty() && !HasContent(node); }

    // Everything up to the children; false for a comment, which is complete at once.
    bool WriteStart(const TpkXMLNode& node, std::u16string_view indent) {
        m_out += indent;
        if (node.Kind == TpkXMLNodeKind::Comment) {
            m_out += u"<!-- ";
            m_out += node.Text;
            m_out += u" -->";
            m_out += LineBreak;
            return false;
        }
        const bool instruction = node.Kind == TpkXMLNodeKind::Instruction;
        m_out += instruction ? u"<?" : u"<";
        m_out += node.Name;
        for (int i = 0; i < node.Attrs.Count(); ++i) {
            const TpkXMLAttr& attr = *node.Attrs.Item(i);
            m_out += u' ';
            m_out += attr.Name;
            m_out += u"=\"";
            m_out += EscapeText(attr.Value);
            m_out += u'"';
        }
        if (instruction) {
            m_out += u"?>";
        } else {
            if (IsEmpty(node)) {
                m_out += u'/';
            }
            m_out += u'>';
        }
        m_out += EscapeText(node.Text);
        if (HasContent(node)) {
            m_out += LineBreak;
        }
        if (!node.CData.empty()) {
            m_out += indent;
            m_out += m_unit;
            m_out += u"<![CDATA[";
            m_out += node.CData;
            m_out += u"]]>";
            m_out += LineBreak;
        }
        return true;
    }

    void WriteEnd(const TpkXMLNode& node, std::u16string_view indent) {
        if (node.ChildCount() > 0) {
            m_out += indent;
        }
        if (node.Kind == TpkXMLNodeKind::Element && !IsEmpty(node)) {
            m_out += u"</";
            m_out += node.Name;
            m_out += u'>';
        }
        m_out += LineBreak;
    }

    std::u16string_view m_unit;
    std::u16string& m_out;
};

}  // namespace

TpkXMLAttr* TpkXMLAttrs::Add(std::unique_ptr<TpkXMLAttr> attr) {
    m_items.push_back(std::move(attr));
    return m_items.back().get();
}

TpkXMLAttr* TpkXMLAttrs::Add(std::u16string name, std::u16string value) {
    return Add(std::make_unique<TpkXMLAttr>(std::move(name), std::move(value)));
}

TpkXMLAttr* TpkXMLAttrs::Item(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)].get();
}

TpkXMLNode::~TpkXMLNode() {
    Clear();
}

void TpkXMLNode::Clear() {
    // Post-order with an explicit stack: nodes are freed in the order plain recursion would
    // free them, but a tree of any depth is destroyed without recursing.
    struct Frame {
        TpkXMLNode* node;
        std::size_t next;
    };
    std::vector<Frame> stack{{this, 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        auto& children = frame.node->m_children;
        if (frame.next < children.size()) {
            TpkXMLNode* child = children[frame.next].get();
            if (child->m_children.empty()) {
                children[frame.next++].reset();
            } else {
                stack.push_back({child, 0});
            }
            continue;
        }
        children.clear();
        stack.pop_back();
        if (!stack.empty()) {
            Frame& parent = stack.back();
            parent.node->m_children[parent.next++].reset();
        }
    }
}

TpkXMLNode* TpkXMLNode::FindChild(std::u16string_view name, bool create) {
    for (const auto& child : m_children) {
        if (NamesEqual(child->Name, name)) {
            return child.get();
        }
    }
    if (!create) {
        return nullptr;
    }
    auto node = std::make_unique<TpkXMLNode>();
    node->Name = std::u16string(name);
    return AddChild(std::move(node));
}

TpkXMLNode* TpkXMLNode::AddChild(std::unique_ptr<TpkXMLNode> node) {
    if (m_children.empty()) {
        m_children.reserve(4);  // most parents have a few children: grow once, not three times
    }
    m_children.push_back(std::move(node));
    return m_children.back().get();
}

TpkXMLNode* TpkXMLNode::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)].get();
}

TpkXML::TpkXML() : Root(std::make_unique<TpkXMLNode>()) {}

TpkXMLNode* TpkXML::FindNode(std::u16string_view name, bool create) {
    return Root->FindChild(name, create);
}

std::u16string TpkXML::AsText() const {
    std::u16string out;
    Writer(IndentUnit, out).WriteChildrenOf(*Root);
    return out;
}

std::string TpkXML::AsBytes() const {
    const std::u16string text = AsText();
    if (text.empty()) {
        return {};
    }
    if (!Unicode) {
        return WideToAnsi(text);
    }
    std::string bytes;
    bytes.reserve(2 + 2 * text.size());
    bytes += "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

bool TpkXML::SaveToStream(std::ostream& stream) const {
    const std::string bytes = AsBytes();
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

bool TpkXML::SaveToFile(const std::string& path) const {
    try {
        return WriteFileAtomically(path, AsBytes());
    } catch (const std::exception&) {
        return false;
    }
}

bool TpkXML::LoadFromStream(std::istream& stream) {
    const std::string bytes{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
        return false;
    }
    return LoadFromBuffer(bytes);
}

bool TpkXML::LoadFromFile(const std::string& path, std::size_t maxBytes) {
    if (!FileExists(path)) {
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path, maxBytes);
    if (!bytes || bytes->empty()) {
        return false;
    }
    return LoadFromBuffer(*bytes);
}

bool TpkXML::LoadFromBuffer(std::string_view bytes) {
    Root->Clear();
    if (bytes.size() < 2) {
        return false;
    }
    std::u16string text;
    if (bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        Unicode = true;
        const std::size_t units = (bytes.size() - 2) / 2;
        text.resize(units);
        for (std::size_t i = 0; i < units; ++i) {
            const auto low = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const auto high = static_cast<unsigned char>(bytes[3 + 2 * i]);
            text[i] = static_cast<char16_t>(low | (high << 8));
        }
    } else {
        Unicode = false;
        // One character per byte, through a table made once from the code page.
        static const std::array<char16_t, 256> wideOfByte = [] {
            std::array<char16_t, 256> table{};
            for (int b = 0; b < 256; ++b) {
                const std::u16string wide = AnsiToWide(std::string(1, static_cast<char>(b)));
                table[static_cast<std::size_t>(b)] = wide.size() == 1 ? wide[0] : u'?';
            }
            return table;
        }();
        text.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            text[i] = wideOfByte[static_cast<unsigned char>(bytes[i])];
        }
    }
    return Reader(text).ParseChildren(*Root, 0);
}

std::u16string ReplaceAllNoCase(std::u16string_view text, std::u16string_view pattern,
                                std::u16string_view replacement) {
    if (pattern.empty()) {
        return std::u16string(text);
    }
    // Knuth-Morris-Pratt over the characters' keys: one pass over the text whatever the pattern.
    const KeyTable& keys = AnsiUpperKeys();
    std::vector<unsigned char> key;
    for (std::size_t pos = 0; pos < pattern.size();) {
        key.push_back(NextKey(keys, pattern, pos));
    }
    const std::size_t length = key.size();
    std::vector<std::size_t> fallback(length, 0);
    for (std::size_t i = 1, k = 0; i < length; ++i) {
        while (k > 0 && key[i] != key[k]) {
            k = fallback[k - 1];
        }
        if (key[i] == key[k]) {
            ++k;
        }
        fallback[i] = k;
    }

    std::u16string out;
    out.reserve(text.size());
    // Where each of the last `length` characters began, to find the start of an occurrence.
    std::vector<std::size_t> starts(length, 0);
    std::size_t characters = 0;
    std::size_t copied = 0;
    std::size_t matched = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        starts[characters++ % length] = pos;
        const unsigned char c = NextKey(keys, text, pos);
        while (matched > 0 && c != key[matched]) {
            matched = fallback[matched - 1];
        }
        if (c == key[matched]) {
            ++matched;
        }
        if (matched == length) {
            const std::size_t start = starts[characters % length];
            out.append(text.substr(copied, start - copied));
            out.append(replacement);
            copied = pos;
            matched = 0;  // occurrences never overlap: scanning goes on after this one
        }
    }
    out.append(text.substr(copied));
    return out;
}

// The four entities are applied in one pass. That gives what four ReplaceAllNoCase passes (&
// first, then <, > and ") would give: no entity overlaps another, and no replacement character
// takes part in an entity of a later pass.
std::u16string EscapeText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        switch (c) {
            case u'&':
                out += u"&amp;";
                break;
            case u'<':
                out += u"&lt;";
                break;
            case u'>':
                out += u"&gt;";
                break;
            case u'"':
                out += u"&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::u16string UnescapeText(std::u16string_view text) {
    struct Entity {
        std::u16string_view name;  // upper-case, as the comparison keys are
        char16_t character;
    };
    const KeyTable& keys = AnsiUpperKeys();
    static constexpr Entity entities[] = {
        {u"&QUOT;", u'"'}, {u"&GT;", u'>'}, {u"&LT;", u'<'}, {u"&AMP;", u'&'}};
    std::u16string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find(u'&', pos);
        if (amp == std::u16string_view::npos) {
            break;
        }
        out.append(text.substr(pos, amp - pos));
        pos = amp + 1;
        char16_t decoded = u'&';
        for (const Entity& entity : entities) {
            const std::u16string_view candidate = text.substr(amp, entity.name.size());
            if (candidate.size() > 1 && keys[candidate[1]] == entity.name[1] &&
                NamesEqual(candidate, entity.name)) {
                decoded = entity.character;
                pos = amp + entity.name.size();
                break;
            }
        }
        out += decoded;
    }
    out.append(text.substr(pos));
    return out;
}
