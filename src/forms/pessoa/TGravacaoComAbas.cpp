#include "forms/pessoa/TGravacaoComAbas.h"

#include "db/TTransacao.h"
#include "forms/pessoa/TframeDetalhes.h"

void gravarComAbas(const std::function<void()>& gravarRegistro, std::initializer_list<TframeDetalhes*> abas)
{
    TTransacao transacao;
    // O registro vai antes dos detalhes, que dependem dele no banco.
    gravarRegistro();
    for (TframeDetalhes* aba : abas)
        aba->persisteInfos();
    transacao.confirmar();
}
