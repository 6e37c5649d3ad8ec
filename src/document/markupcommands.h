#pragma once

#include <QColor>

#include <functional>

class PreviewRebuilder;
class QTimer;
class SourceEditor;

// The markup insertion and editing commands of the main window. Insertions go through
// the editor's selection and so through its change event; the commands whose effect
// the change event does not cover (clipboard, undo, colour) mark the preview dirty
// themselves.
class MarkupCommands {
public:
    // Undo and Redo run with the editor's notifications held back (undoing a
    // replace-all would otherwise notify once per replaced occurrence); its listeners
    // catch up once afterwards.
    MarkupCommands(SourceEditor *editor, PreviewRebuilder *preview);

    void Center3Click();
    // `colour` is the colour button's selection; invalid means "Automatic".
    void JvOfficeColorButton1Click(const QColor &colour);
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void Selectall1Click();
    void Wordwrap1Click(bool checked);

private:
    SourceEditor *m_editor;
    PreviewRebuilder *m_preview;
    QTimer &m_timer;
};
