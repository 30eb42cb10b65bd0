#pragma once
#include <QString>
#include <functional>
#include <QList>

class QWidget;
class TVersaoRegistro;
class TframeDetalhes;

enum class TDesfechoGravacao { Gravado, Cancelado, Recarregar };

// Grava um registro (contato, negócio) e as suas abas de detalhes numa transação só:
// tudo ou nada. Uma falha no meio desfaz o que já foi ao banco e segue como exceção
// ao tratador geral; a tela não foi tocada e "Salvar" pode ser tentado de novo. Se a
// conexão caiu no meio, a gravação inteira é refeita uma vez depois de reconectar.
// Antes de gravar, confere se outra estação alterou ou excluiu o registro depois que
// esta o abriu, e pergunta: gravar por cima, recarregar ou cancelar; excluído, gravar
// de novo como novo. O conteúdo dos anexos novos vai antes (TAnexosAdiantados);
// cancelado ali, nada é gravado. oRegistro: "Este contato", "Este negócio".
TDesfechoGravacao gravarComAbas(TVersaoRegistro& versao, const QString& id, const QString& oRegistro,
                                const std::function<void()>& gravarRegistro,
                                const QList<TframeDetalhes*>& abas, QWidget* pai);
