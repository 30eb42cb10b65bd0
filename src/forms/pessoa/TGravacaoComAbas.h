#pragma once
#include <functional>
#include <initializer_list>

class TframeDetalhes;

// Grava um registro (contato, negócio) e as suas abas de detalhes numa transação só:
// tudo ou nada. Uma falha no meio desfaz o que já foi ao banco e segue como exceção
// ao tratador geral; a tela não foi tocada e "Salvar" pode ser tentado de novo.
void gravarComAbas(const std::function<void()>& gravarRegistro, std::initializer_list<TframeDetalhes*> abas);
