/*
 * Saves and restores form state in an INI file: each combo box's current text and the tab widget's
 * index. The widget's object name serves as both section and key, so names must be distinct and
 * stable between runs.
 */
#include "forms/TLembrancaTela.h"

#include "util/TUtils.h"

#include <QComboBox>
#include <QTabWidget>

void TLembrancaTela::gravar(const QString& arquivo, std::initializer_list<const QComboBox*> caixas,
                            const QTabWidget* abas)
{
    for (const QComboBox* caixa : caixas)
        TUtils::SetIniValue(arquivo, caixa->objectName(), caixa->objectName(), caixa->currentText());
    TUtils::SetIniValue(arquivo, abas->objectName(), abas->objectName(), QString::number(abas->currentIndex()));
}

void TLembrancaTela::restaurarCaixas(const QString& arquivo, std::initializer_list<QComboBox*> caixas)
{
    for (QComboBox* caixa : caixas) {
        const QString texto = TUtils::GetIniValue(arquivo, caixa->objectName(), caixa->objectName());
        // An empty stored text clears the selection with -1. A text not in the list also gets -1
        // from findText. MatchFixedString compares without regard to case.
        caixa->setCurrentIndex(texto.isEmpty() ? -1 : caixa->findText(texto, Qt::MatchFixedString));
    }
}

void TLembrancaTela::restaurarAba(const QString& arquivo, QTabWidget* abas)
{
    bool numero = false;
    const int aba = TUtils::GetIniValue(arquivo, abas->objectName(), abas->objectName()).toInt(&numero);
    // A stored value that is not a number, or is out of range, falls back to the first tab.
    abas->setCurrentIndex(numero && aba >= 0 && aba < abas->count() ? aba : 0);
}
