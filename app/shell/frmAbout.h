#pragma once

#include <QWidget>

namespace shell {

// The about window: the program's name, edition and version; closed with its button.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
};

} // namespace shell
