/*
 * Turns a button choice and today's date into a closed date range. The range is either the week
 * (Monday to Sunday) or the month that contains today, or that span's start or end paired with the
 * matching bound a hundred years away.
 */
#include "browse/TPeriodoNegocios.h"

namespace {
constexpr int kCemAnos = 1200;  // em meses
}

TPeriodoNegocios TPeriodoNegocios::semana(const QDate& dia)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) steps back 2 days to
    // its Monday.
    const QDate segunda = dia.addDays(1 - dia.dayOfWeek());
    return {segunda, segunda.addDays(6)};
}

TPeriodoNegocios TPeriodoNegocios::mes(const QDate& dia)
{
    return {QDate(dia.year(), dia.month(), 1), QDate(dia.year(), dia.month(), dia.daysInMonth())};
}

TPeriodoNegocios TPeriodoNegocios::doBotao(Botao botao, const QDate& hoje)
{
    switch (botao) {
    case SemanaAtual:
        return semana(hoje);
    case ComecaramNaSemana:
        return {semana(hoje).de, semana(hoje.addMonths(kCemAnos)).ate};
    case TerminaramNaSemana:
        return {semana(hoje.addMonths(-kCemAnos)).de, semana(hoje).ate};
    case MesAtual:
        return mes(hoje);
    case ComecaramNoMes:
        return {mes(hoje).de, mes(hoje.addMonths(kCemAnos)).ate};
    case TerminaramNoMes:
        return {mes(hoje.addMonths(-kCemAnos)).de, mes(hoje).ate};
    }
    // Reached only by a value outside the enum; it falls back to the current week.
    return semana(hoje);
}
