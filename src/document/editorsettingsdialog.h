#pragma once

#include "document/editoroptions.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QPushButton;
class QSpinBox;

// The editor settings dialog: edits a copy of the options; the caller takes them
// over when the user confirms.
class EditorSettingsDialog : public QDialog {
    Q_OBJECT
public:
    EditorSettingsDialog(const EditorOptions &options, QWidget *parent = nullptr);

    EditorOptions options() const;

private:
    void chooseCurrentLineColour();
    void showCurrentLineColour();

    EditorOptions m_options;
    QFontComboBox *m_family;
    QSpinBox *m_size;
    QSpinBox *m_tabWidth;
    QSpinBox *m_caretWidth;
    QCheckBox *m_lineNumbers, *m_bookmarkMargin, *m_autoIndent, *m_tabs, *m_currentLine,
        *m_whitespace, *m_lineEnds, *m_guides, *m_braces;
    QPushButton *m_currentLineColour;
};
