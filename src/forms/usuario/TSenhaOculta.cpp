/*
 * Turns a line edit into a masked password field that shows "$" for each character.
 */
#include "forms/usuario/TSenhaOculta.h"

#include <QLineEdit>

void TSenhaOculta::aplicar(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: %1;").arg(int(u'$')));
}
