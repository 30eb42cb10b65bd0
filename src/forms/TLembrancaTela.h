#pragma once
#include <QString>
#include <initializer_list>

class QComboBox;
class QTabWidget;

// Valores que um editor lembra de um uso para o outro no seu arquivo de configurações:
// o texto mostrado em cada caixa e a aba ativa, cada um na seção e na chave com o nome
// do controle.
class TLembrancaTela {
public:
    TLembrancaTela() = delete;

    // Caixa vazia grava texto vazio.
    static void gravar(const QString& arquivo, std::initializer_list<const QComboBox*> caixas,
                       const QTabWidget* abas);
    // Escolhe o item de texto igual ao gravado, sem distinguir maiúsculas; nenhum quando não há.
    static void restaurarCaixas(const QString& arquivo, std::initializer_list<QComboBox*> caixas);
    // A primeira aba quando o valor falta, não é número ou passa das abas.
    static void restaurarAba(const QString& arquivo, QTabWidget* abas);
};
