#pragma once
// Splits a text with colour markup into visible characters and tags, so that any number of
// leading characters can be shown without breaking a tag or a UTF-8 sequence. A visible
// character is one UTF-8 code point; "\r\n" counts as one character (one line break); a
// byte that does not start a valid sequence counts as one character of its own.
#include <cstddef>
#include <string>
#include <vector>

namespace eng::tween_detail {

class TypedText {
public:
    explicit TypedText(std::string text);

    int VisibleCount() const { return m_visibleCount; }
    // The first `visible` characters with every colour tag around them kept and every tag
    // left open closed. At the full count (or more) the text exactly as given.
    std::string Prefix(int visible) const;
    const std::string& Full() const { return m_text; }

private:
    enum class Kind { Visible, Open, Close };
    struct Piece {
        Kind kind;
        size_t begin;
        size_t length;
    };
    std::string m_text;
    std::vector<Piece> m_pieces;
    int m_visibleCount = 0;
};

} // namespace eng::tween_detail
