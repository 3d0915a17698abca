#include "engine/render/text_layout.hpp"

namespace engine {
namespace {

// Length in bytes of the UTF-8 sequence at `i`, and its code point (U+FFFD when malformed).
std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    codePoint = 0xFFFD;
    return 1;
  }
  codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      codePoint = 0xFFFD;
      return 1;
    }
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  return length;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Scripts written without spaces between words: a line may break between any two of their
// characters. Korean writes spaces between words and breaks only there, so Hangul counts as
// letters of a word, like Latin.
bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xFFA0 && c <= 0xFFDC);
}

bool BreaksAnywhere(char32_t c) {
  if (IsHangul(c)) return false;
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing brackets and punctuation, iteration marks, the long-vowel mark and small kana (the
// usual rules of Chinese and Japanese typesetting), full and half width.
bool NeverStartsLine(char32_t c) {
  constexpr std::u32string_view kClosing =
      U"，。、．！？：；）」』】〉》〕］｝〗〙〛〞〟”’・ー…‥～〜ゝゞヽヾ々〻゠"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"｡､｣･ｰｧｨｩｪｫｬｭｮｯ‼⁇⁈⁉％,.!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
  constexpr std::u32string_view kOpening = U"（「『【〈《〔［｛〖〘〚〝“‘｢([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Pieces a line may not be broken inside, and the spaces between them.
struct Piece {
  std::string text;
  bool space = false;
};

std::vector<Piece> SplitIntoPieces(std::string_view paragraph) {
  std::vector<Piece> pieces;
  bool joinNext = false;   // the last piece ended with opening punctuation
  bool inWord = false;     // the last piece is a word (Latin or Korean) that may still grow
  for (std::size_t i = 0; i < paragraph.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeAt(paragraph, i, c);
    const std::string_view bytes = paragraph.substr(i, length);
    i += length;

    const bool space = IsSpace(c);
    const bool attach = !pieces.empty() && !pieces.back().space && !space &&
                        (joinNext || NeverStartsLine(c) || (inWord && !BreaksAnywhere(c)));
    if (attach) {
      pieces.back().text += bytes;
    } else if (space && !pieces.empty() && pieces.back().space) {
      pieces.back().text += bytes;
    } else {
      pieces.push_back({std::string(bytes), space});
    }
    joinNext = !space && NeverEndsLine(c);
    inWord = !space && !BreaksAnywhere(c);
  }
  return pieces;
}

// Breaks one piece that is wider than a line between its characters.
std::vector<Piece> SplitCharacters(const std::string& text) {
  std::vector<Piece> characters;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeAt(text, i, c);
    characters.push_back({text.substr(i, length), false});
    i += length;
  }
  return characters;
}

void WrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
  std::vector<Piece> pieces = SplitIntoPieces(paragraph);
  std::string line;
  std::string pendingSpaces;
  bool firstLine = true;
  std::size_t i = 0;
  while (i < pieces.size()) {
    const Piece& piece = pieces[i];
    if (piece.space) {
      // Leading spaces of a paragraph are indentation; elsewhere they only matter between pieces.
      if (line.empty() && firstLine) line = piece.text;
      else if (!line.empty()) pendingSpaces = piece.text;
      ++i;
      continue;
    }
    std::string candidate = line + pendingSpaces + piece.text;
    if (measure(candidate) <= maxWidth) {
      line = std::move(candidate);
      ++i;
    } else if (!line.empty()) {
      lines.push_back(std::move(line));  // the piece goes again on a fresh line
      line.clear();
      firstLine = false;
    } else if (std::vector<Piece> characters = SplitCharacters(piece.text); characters.size() > 1) {
      pieces.erase(pieces.begin() + std::ptrdiff_t(i));
      pieces.insert(pieces.begin() + std::ptrdiff_t(i), characters.begin(), characters.end());
    } else {
      line = std::move(candidate);  // a single character wider than the line still has to go somewhere
      ++i;
    }
    pendingSpaces.clear();
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view utf8, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? utf8.npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (maxWidth <= 0) lines.emplace_back(paragraph);
    else WrapParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
