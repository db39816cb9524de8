#pragma once

#include <QLineEdit>

namespace orthavel {

// A row's marker: "J" for a right answer, "K" for a wrong one, drawn as a smiling and a
// straight-mouthed face by the Wingdings font. Where that font is missing the field
// draws the two faces itself; any other text shows as typed. Screen readers hear
// "right" or "wrong", never the letters.
class MarkerField : public QLineEdit {
    Q_OBJECT
public:
    explicit MarkerField(QWidget* parent = nullptr);

    // What the marker means, for people who cannot see the face.
    QString meaning() const;

    // True when the faces come from the program, not from a Wingdings font.
    bool drawsFaces() const { return m_drawFaces; }

    // Called once before the first marker is built, so that assistive technology is
    // given the marker's meaning rather than its letter.
    static void installAccessibility();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawFaces;
};

} // namespace orthavel
