#pragma once
#include "model/TPessoa.h"
#include "util/TGuardaSinaisFilhos.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QHBoxLayout;
class QPushButton;
class TGradeHtml;

// O que os resumos de contato e de negócio têm igual: uma coluna de linhas de texto
// só para leitura, com o cabeçalho e a observação do contato no alto, e "Salvar",
// que grava as linhas numa planilha. Cada resumo diz as suas seções.
class TfrDadosBase : public QDialog {
    Q_OBJECT
public:
    ~TfrDadosBase() override;

    TGradeHtml* StringGrid1;
    QPushButton* Button1;
    std::unique_ptr<TPessoa> Pessoa;

protected:
    // Carrega o contato; quem deriva monta a grade com mostraPessoa no fim do seu construtor.
    TfrDadosBase(const QString& idPessoa, const char* nome, const QString& titulo, const QString& tituloSalvar,
                 QWidget* parent);

    // Refaz a grade: o cabeçalho, a observação e as seções.
    void mostraPessoa();
    virtual void mostraSecoes() = 0;

    void linha(const QString& html);
    // Texto que pode ser longo: a altura acompanha o texto quebrado.
    void linhaLonga(const QString& html);
    // Título e linhas, só quando há linhas.
    void secao(const QString& titulo, const QStringList& linhas, bool longas = false);

    void showEvent(QShowEvent* evento) override;

    QHBoxLayout* barra = nullptr;  // botões do alto, "Salvar" por último
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void Button1Click();

private:
    void montarTela();
    void ajustarColuna();

    const QString fTituloSalvar;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
