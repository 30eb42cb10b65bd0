#pragma once
#include <QtGlobal>
#include <atomic>

// Andamento de um trabalho feito noutra thread: quem trabalha conta os bytes e confere
// o pedido de cancelamento entre um pedaço e outro; a tela lê os números e pede.
struct TAndamento {
    std::atomic<qint64> feito{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelado{false};
};
