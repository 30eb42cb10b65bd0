#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class TConsulta;
class TGradeHtml;

// O que os navegadores fazem igual com a grade: achar o registro de uma linha,
// voltar a selecioná-lo depois de repetir a pesquisa, a linha de "sem dados",
// o texto do usuário escapado para as células e a pausa para a janela se pintar
// durante uma listagem longa.
class TGradeNavegador {
public:
    TGradeNavegador() = delete;

    // Identificador do objeto da linha; vazio quando ela não tem objeto.
    static QString idDaLinha(const TGradeHtml& grade, int linha);
    // Torna atual a primeira linha com esse identificador; id vazio não faz nada.
    static void selecionarIdentificador(TGradeHtml& grade, const QString& id);

    static QString textoSemDados();
    // Uma linha de 30 pixels com o aviso, ocupando todas as colunas.
    static void mostrarSemDados(TGradeHtml& grade);

    // Limpa e refaz a grade com uma linha por registro do resultado, deixando a
    // janela se pintar durante a leitura; sem registros, a linha de "sem dados".
    // A grade sai do modo de atualização também quando a leitura falha.
    // Devolve quantos registros listou.
    static int preencher(TGradeHtml& grade, TConsulta& q, const std::function<void(const TConsulta&)>& adicionar);

    // Larguras das colunas em porcentagens da área útil, truncadas. Com mínimos (0 = sem
    // mínimo), nenhuma coluna fica mais estreita que o seu: o que falta sai das colunas
    // sem mínimo, na proporção da largura de cada uma.
    static void larguras(TGradeHtml& grade, std::initializer_list<int> porcentagens, const QList<int>& minimos = {});
    // Largura em que o HTML cabe numa linha só, com a fonte da grade.
    static int larguraDoHtml(const TGradeHtml& grade, const QString& html);

    // "&", "<", ">" e aspas viram entidades.
    static QString escapar(const QString& texto);

    // Deixa a janela se pintar de tempos em tempos numa listagem longa. Sem
    // entrada do usuário: um clique no meio da montagem começaria outra pesquisa
    // na mesma consulta.
    class Respiro {
    public:
        Respiro() { fDesde.start(); }
        void talvez();

    private:
        QElapsedTimer fDesde;
    };
};
