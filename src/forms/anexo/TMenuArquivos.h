#pragma once
#include <QStringList>
#include <functional>

class QMenu;

// O menu dos arquivos de uma entrada de histórico, no editor da entrada e na aba de
// históricos: uma entrada por arquivo, cada uma com "Excluir", "Alterar" e "Exportar",
// que recebem a posição do arquivo na lista.
struct TAcoesArquivo {
    std::function<void(int)> excluir;
    std::function<void(int)> alterar;
    std::function<void(int)> exportar;
    bool podeAlterar;   // "Excluir" e "Alterar"
    bool podeExportar;
};

class TMenuArquivos {
public:
    TMenuArquivos() = delete;

    // Refaz o menu: uma entrada por legenda, na ordem.
    static void montar(QMenu* menu, const QStringList& legendas, const TAcoesArquivo& acoes);
};
