#pragma once

#include <QList>

class QAction;
class QMenu;
class QMainWindow;
class QToolBar;

// Every command of the main window: the main menu's items, the tool bar's buttons and
// the editor's pop-up items. Menu items and pop-up items have their enabled states
// kept current by the command-state timer; tool buttons stay enabled.
struct MainActions {
    // File
    QAction *New1, *Newinneweditor1, *Newfromtemplatenone1, *Open1, *Openinnewwindow1;
    QMenu *Openrecent1;
    QAction *Save1, *Saveas1, *Saveastemplate1, *Printersettings1, *Print1, *Exit1;
    QList<QAction *> exportItems;
    // Edit
    QAction *Undo1, *Redo1, *Cut1, *Copy1, *Paste1, *Pasteastextwithouttags1, *Delete1;
    QAction *Selectall1, *actSearch, *actSearchNext, *actSearchPrev, *actSearchReplace;
    QAction *Wordwrap1;
    // Insert
    QAction *Linkbypass1, *Insertimage1, *Tablegenerator1, *Paragraph1, *Center3;
    QAction *Nextlinereturn1, *Nextlinebr11, *Nextlinebr1;
    // View
    QAction *Documentpreview1, *PreviewCommunity1, *oDo1, *ShowNPCChatpreviewinSourceEditor1;
    // Settings
    QAction *Inactivepreviewtransparent1, *Showprewiewwindowatstartup1, *Windowplacement1;
    QList<QAction *> mainWindowPlacementItems, toolWindowPlacementItems;
    QAction *Enableplugins1, *Openpreferences1;
    // Help
    QAction *Helpindex1, *Searchhelp1, *ScrollwrightAbout1;

    // Tool bar, left to right.
    QToolBar *toolBar;
    QAction *tbNewEditor, *tbNew, *tbOpen, *tbSave, *tbSaveAs, *tbCut, *tbCopy, *tbPaste,
        *tbSelectAll, *tbFind, *tbFindNext, *tbFindPrev, *tbReplace, *ToolButton20,
        *ToolButton21, *tbToDo, *tbImage;

    // The editor's pop-up menu.
    QMenu *editorPopup;
    QAction *popNew, *popNewEditor, *popOpen, *popOpenInNewEditor, *popSave, *popSaveAs,
        *popUndo, *popCut, *popCopy, *popPaste, *popDelete, *popSelectAll;

    // Builds the menus, the tool bar and the pop-up menu on `window`.
    static MainActions create(QMainWindow *window);
};
