#pragma once
#include <QtGlobal>

class QObject;

// O QObject só desliga os sinais que recebe no seu próprio destrutor, depois que o
// QWidget já destruiu os filhos. Nesse meio-tempo um filho ainda pode chamar um slot da
// classe derivada, que já não existe (uma caixa escondida pelo ~QDialog fecha a lista e
// avisa o formulário). Declarado como o último membro de quem liga sinais dos filhos a
// si mesmo, corta essas ligações logo depois do corpo do destrutor.
class TGuardaSinaisFilhos {
public:
    explicit TGuardaSinaisFilhos(QObject* dono) : fDono(dono) {}
    ~TGuardaSinaisFilhos();
    Q_DISABLE_COPY_MOVE(TGuardaSinaisFilhos)

private:
    QObject* const fDono;
};
