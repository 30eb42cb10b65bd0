/*
 * Checks the conferences in order and stops at the first failure. An empty list returns true.
 */
#include "forms/TConferencias.h"

#include "util/TDialogos.h"

#include <QWidget>

bool TConferencias::passam(std::initializer_list<TConferencia> conferencias, QWidget* pai)
{
    for (const TConferencia& conferencia : conferencias) {
        if (conferencia.falhou) {
            TDialogos::mensagem(conferencia.mensagem, pai);
            // foco may be null, and then no field gets the focus.
            if (conferencia.foco)
                conferencia.foco->setFocus();
            return false;
        }
    }
    return true;
}
