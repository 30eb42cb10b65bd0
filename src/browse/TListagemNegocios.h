#pragma once
#include "browse/TGradeHtml.h"
#include "util/TDinheiro.h"

#include <QString>
#include <QStringList>

class TConsulta;

// Monta a grade do navegador de negócios a partir do resultado aberto de uma
// pesquisa: uma linha por negócio, com o identificador do negócio e do contato,
// o marcador vermelho da nota, o nome do contato, título, valor, datas, etapa e
// resultado; soma os valores listados.
class TListagemNegocios {
public:
    explicit TListagemNegocios(TGradeHtml& grade);

    static const QStringList& cabecalhos();
    // Abaixo de 6 triângulo para baixo, 6 e 7 para cima, 8 a 10 estrela; nota
    // que não é número conta como 0 e acima de 10 não é nota: triângulo para baixo.
    static TGradeHtml::Forma marcadorDaNota(const QString& nota);

    // Limpa e refaz a grade; devolve quantos negócios listou. A grade sai do
    // modo de atualização também quando a leitura falha.
    int preencher(TConsulta& q);
    TDinheiro total() const { return fTotal; }

private:
    void adicionarNegocio(const TConsulta& q);

    TGradeHtml& fGrade;
    TDinheiro fTotal;
};
