#pragma once
#include <QString>
#include <QStringList>

class TConsulta;

// Um texto pesquisado pelo índice da pesquisa (TIndicePesquisa): minúsculas, sem
// acentos, e, quando tem dígitos, também pelos dígitos de telefones e documentos. Dá o
// comando que acha os registros de um tipo cujo texto contém o pesquisado: primeiro os
// candidatos pela palavra mais longa do texto (pelo vocabulário, também no meio de uma
// palavra; números pelos seus finais), depois, só entre eles, o texto inteiro.
class TPesquisaIndice {
public:
    enum class Tipo { Pessoas, Negocios, Tarefas };

    // Os parâmetros do comando levam o sufixo no nome: dois textos cabem num comando.
    explicit TPesquisaIndice(const QString& texto, const QString& sufixo = QString());

    bool vazio() const { return fNormalizado.isEmpty(); }
    const QString& normalizado() const { return fNormalizado; }

    // "select x.<chave> as id from ..." dos registros do tipo cujo texto, numa das colunas
    // dadas do índice (ou nos dígitos, se porDigitos), contém o pesquisado; cada um uma vez.
    QString achados(Tipo tipo, const QStringList& colunas, bool porDigitos = false) const;

    // Refaz os pendentes do índice e dá valor aos parâmetros do comando.
    void parametros(TConsulta& q) const;

private:
    QString parametro(const char* nome) const { return ':' + QString::fromLatin1(nome) + fSufixo; }

    QString fSufixo;
    QString fNormalizado;
    QString fPalavra;
    QString fDigitos;
    bool fTemDigitos = false;
};
