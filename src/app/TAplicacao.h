#pragma once
#include <QApplication>
#include <QTranslator>

#include "app/TTraducaoComplementar.h"
#include <exception>
#include <functional>

// Nenhuma exceção escapa do laço de eventos: a que sair de um tratador de evento vai
// para o tratador geral (a janela principal oferece o relatório de erro) e o
// programa segue.
class TAplicacao : public QApplication {
    Q_OBJECT
public:
    using TTratador = std::function<void(const std::exception&)>;

    TAplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

    // Botões e diálogos do próprio Qt (Sim, Não, Salvar, Procurar em) em português;
    // sem o arquivo de tradução instalado eles ficam em inglês.
    void traduzirDialogosDoQt();

    static void setTratadorExcecao(TTratador tratador);
    static void tratar(const std::exception& erro);

private:
    QTranslator fTraducaoQt;
    TTraducaoComplementar fTraducaoComplementar;
};
