#pragma once
#include "forms/historico/TfrCadastroHistorico.h"
#include "forms/historico/TframeHistoricos.h"
#include "model/THistoricoNegocio.h"
#include "model/THistoricoPessoa.h"

// O editor e a aba de histórico do contato e do negócio: mudam só os registros.
using TfrCadastroHistoricoPessoa = TfrCadastroHistorico<THistoricoPessoa, DescricoesHistoricos::Pessoa>;
using TfrCadastroHistoricoNegocio = TfrCadastroHistorico<THistoricoNegocio, DescricoesHistoricos::Negocio>;
using TframeHistoricosPessoa =
    TframeHistoricos<TListaHistoricosPessoa, TfrCadastroHistoricoPessoa, DescricoesHistoricos::Pessoa>;
using TframeHistoricosNegocio =
    TframeHistoricos<TListaHistoricosNegocio, TfrCadastroHistoricoNegocio, DescricoesHistoricos::Negocio>;
