#pragma once
#include <QTranslator>

// Textos do Qt que a tradução pt_BR instalada não cobre: o tipo dos itens no diálogo
// de arquivos ("Folder", "xls File") vem de um contexto que ela não traz.
class TTraducaoComplementar : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* texto, const char* desambiguacao = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
