#pragma once
#include "CenarioNegocios.h"
#include "model/TTarefasNegocio.h"
#include "util/TRtfEscritor.h"

#include <QDateTime>
#include <QTextCursor>
#include <QTextDocument>

// Tarefas gravadas pela própria classe de registro na cópia da base do teste.
class CenarioTarefas {
public:
    // RTF como o editor grava: o texto todo em negrito.
    static QByteArray rtfNegrito(const QString& texto)
    {
        QTextDocument documento;
        QTextCursor cursor(&documento);
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        cursor.insertText(texto, negrito);
        return TRtfEscritor::gravar(documento);
    }

    static QString tarefa(const QString& idNegocio, const QDateTime& marcada, const QString& texto,
                          const QString& status, const QString& idUsuario = CenarioContatos::kUsuario)
    {
        TTarefasNegocio t;
        t.setIdNegocio(idNegocio);
        t.setIdUsuario(idUsuario);
        t.setDataHoraEfetiva(marcada);
        t.setDataHoraAviso(marcada);
        t.setAvisado("0");
        t.setEnviarEmail("0");
        t.setStatus(status);
        t.setTexto(rtfNegrito(texto));
        t.SQL_Insert();
        return t.Identificador();
    }
};

// Tarefas da carteira de negócios (relógio em 15/03/2025, um sábado: semana de
// 10 a 16 de março), vistas pela conta kUsuario:
//   texto                          negócio (visib., dono)         dono da tarefa  status  hora marcada
//   "Ligar para Ana"               Consultoria (pública, conta)   conta           0       10/03/2025 09:00
//   "Enviar proposta"              Consultoria                    outra           2       14/03/2025 16:30
//   "Tarefa alheia sigilosa"       Projeto sigiloso (priv., outra) outra          2       12/03/2025 11:00  nunca listada
//   "Revisar contrato sigiloso"    Projeto sigiloso               conta           1       20/03/2025 08:00
//   "Reunião com o síndico"        Locação de sala (púb., outra)  outra           0       31/03/2025 23:59:59,5
//   "Renovar daqui a séculos"      Meu privado (priv., conta)     conta           2       01/01/2500 10:00
struct CarteiraDeTarefas : CarteiraDeNegocios {
    QString ligar, proposta, alheia, revisar, reuniao, renovar;

    CarteiraDeTarefas()
    {
        const QString outra = CenarioContatos::kOutroUsuario;
        using T = CenarioTarefas;
        ligar = T::tarefa(consultoria, {{2025, 3, 10}, {9, 0}}, "Ligar para Ana", "0");
        proposta = T::tarefa(consultoria, {{2025, 3, 14}, {16, 30}}, "Enviar proposta", "2", outra);
        alheia = T::tarefa(sigiloso, {{2025, 3, 12}, {11, 0}}, "Tarefa alheia sigilosa", "2", outra);
        revisar = T::tarefa(sigiloso, {{2025, 3, 20}, {8, 0}}, "Revisar contrato sigiloso", "1");
        reuniao = T::tarefa(locacao, {{2025, 3, 31}, {23, 59, 59, 500}}, "Reunião com o síndico", "0", outra);
        renovar = T::tarefa(meuPrivado, {{2500, 1, 1}, {10, 0}}, "Renovar daqui a séculos", "2");
    }
};
