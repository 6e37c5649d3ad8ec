#pragma once

#include <QDialog>

// The About window: the program's name and build, and links to the project's pages.
class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget *parent = nullptr);

    void Label3Click();
    void Label5Click();
};
