#pragma once
// Contatos repetidos de propósito na base gerada (só incluído por tools/).
#include <QSqlDatabase>
#include <QString>

// Para cada um dos primeiros contatos públicos, uma cópia pública com a observação
// "Cópia de <identificador do original>" e uma só prova em comum, por turno: o mesmo
// documento, o mesmo e-mail em maiúsculas, o mesmo celular escrito com o país, ou só o
// nome em maiúsculas, sem acentos e com brancos a mais. O medidor confere se a busca de
// duplicados acha cada par. Os identificadores saem do original: a mesma base gerada
// dá sempre as mesmas cópias.
class TDuplicadosPlantados {
public:
    static constexpr int kMaximo = 10000;
    static const QString kPrefixoObservacao;

    // Quantas cópias foram plantadas (menos que as pedidas quando faltam contatos públicos).
    static int plantar(const QSqlDatabase& banco, int quantidade);
};
