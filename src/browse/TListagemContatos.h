#pragma once
#include <QString>

class TConsulta;
class TGradeHtml;

// Monta a grade do navegador de contatos a partir do resultado aberto de uma
// pesquisa. O resultado vem da junção do contato com telefones, endereços web e
// documentos, uma linha por combinação: linhas seguidas com o mesmo identificador
// são um só contato. Cada contato vira a linha do nome (com o identificador, o
// marcador na cor do status e a data) e, conforme a forma de exibição, a linha
// dos telefones e a dos endereços web.
class TListagemContatos {
public:
    // Formas de exibição gravadas pela janela principal.
    enum Forma { NomeTelefoneEmail = 0, NomeTelefone = 1, NomeEmail = 2, SoNome = 3 };

    TListagemContatos(TGradeHtml& grade, int forma);

    // Limpa e refaz a grade; devolve quantos contatos listou. A grade sai do
    // modo de atualização também quando a leitura falha.
    int preencher(TConsulta& q);

    static QString textoSemDados();

private:
    void abrirContato(const TConsulta& q, const QString& id);
    void fecharContato();
    void acrescentarEntradas(const TConsulta& q);
    void acrescentarWeb(const TConsulta& q);
    void acrescentarTelefone(const TConsulta& q);
    void descartarListasVazias();
    void adicionarLinhaLista(const QString& lista);

    TGradeHtml& fGrade;
    const int fForma;
    QString fTelefones;
    QString fWeb;
    int fContatos = 0;
};
