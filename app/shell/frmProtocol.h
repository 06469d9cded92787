#pragma once

#include <QWidget>

namespace shell {

// The agreement window: the text of Help/protocol.txt in the program folder; closed with its
// button.
class frmProtocol : public QWidget {
    Q_OBJECT
public:
    explicit frmProtocol(QWidget *parent = nullptr);
};

} // namespace shell
