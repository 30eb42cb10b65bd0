#pragma once
#include <QString>
#include <QStringList>

class TConsulta;
class TGradeHtml;

// Monta a grade do navegador de tarefas a partir do resultado aberto de uma
// pesquisa: uma linha por tarefa, com o identificador da tarefa e do negócio, o
// marcador na cor do status, o contato, o título e o valor do negócio, a hora
// marcada e o texto da tarefa sem formatação.
class TListagemTarefas {
public:
    static constexpr int kColunaTexto = 4;

    explicit TListagemTarefas(TGradeHtml& grade);

    static const QStringList& cabecalhos();
    // O texto guardado (RTF) como aparece na célula: sem formatação, com as
    // quebras de linha e o que o usuário escreveu escapado.
    static QString textoDaCelula(const QByteArray& rtf);

    // Limpa e refaz a grade; devolve quantas tarefas listou.
    int preencher(TConsulta& q);

private:
    void adicionarTarefa(const TConsulta& q);

    TGradeHtml& fGrade;
};
