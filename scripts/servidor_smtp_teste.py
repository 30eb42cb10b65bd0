#!/usr/bin/python3
"""Servidor SMTP dos testes, só em 127.0.0.1.

Grava cada mensagem recebida na pasta dada: NNNN.eml com os bytes exatos do DATA e,
por último, NNNN.json com o envelope (remetente, destinatários, se a sessão passou
por STARTTLS, o login autenticado) e o assunto e o corpo já decodificados pelo pacote
email do Python, para o teste conferir com um decodificador independente.
Escreve "PRONTO <porta>" na saída padrão quando já aceita conexões.
"""
import argparse
import email
import email.policy
import email.utils
import json
import os
import signal
import ssl
import subprocess
import sys
import tempfile
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def argumentos():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--porta", type=int, required=True)
    p.add_argument("--pasta", required=True, help="onde gravar as mensagens recebidas")
    p.add_argument("--starttls", action="store_true", help="oferece STARTTLS (certificado autoassinado)")
    p.add_argument("--usuario", help="único login aceito (sem ele, qualquer login passa)")
    p.add_argument("--senha", default="")
    p.add_argument("--recusar", action="append", default=[], help="destinatário recusado com 550")
    return p.parse_args()


def contexto_tls(pasta):
    chave = os.path.join(pasta, "chave.pem")
    certificado = os.path.join(pasta, "certificado.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", chave, "-out", certificado, "-days", "1", "-subj", "/CN=127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexto.load_cert_chain(certificado, chave)
    return contexto


class Gravador:
    def __init__(self, pasta, recusados):
        self.pasta = pasta
        self.recusados = {r.lower() for r in recusados}
        self.contador = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.recusados:
            return f"550 5.1.1 <{address}>: destinatario recusado"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.contador += 1
        base = os.path.join(self.pasta, f"{self.contador:04d}")
        bruto = envelope.original_content
        with open(base + ".eml", "wb") as f:
            f.write(bruto)
        mensagem = email.message_from_bytes(bruto, policy=email.policy.default)
        data = email.utils.parsedate_to_datetime(mensagem["Date"]) if mensagem["Date"] else None
        autenticado = session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None
        envelope_json = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "login": autenticado,
            "assunto": str(mensagem["Subject"]),
            "remetente": str(mensagem["From"]),
            "para": str(mensagem["To"]),
            "data": data.isoformat() if data else None,
            "corpo": mensagem.get_content(),
        }
        # Grava em outro nome e renomeia: quem espera o .json o encontra completo.
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(envelope_json, f, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        return "250 OK mensagem recebida"


def main():
    args = argumentos()
    os.makedirs(args.pasta, exist_ok=True)

    def autenticar(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        aceito = args.usuario is None or (auth_data.login.decode() == args.usuario
                                          and auth_data.password.decode() == args.senha)
        return AuthResult(success=aceito, handled=False, auth_data=auth_data)

    with tempfile.TemporaryDirectory(prefix="smtp_teste_") as temporaria:
        controller = Controller(
            Gravador(args.pasta, args.recusar), hostname="127.0.0.1", port=args.porta,
            server_hostname="tramelo-teste",
            tls_context=contexto_tls(temporaria) if args.starttls else None,
            require_starttls=False,
            authenticator=autenticar,
            auth_required=args.usuario is not None,
            auth_require_tls=False)
        controller.start()
        parar = threading.Event()
        signal.signal(signal.SIGTERM, lambda *_: parar.set())
        signal.signal(signal.SIGINT, lambda *_: parar.set())
        print(f"PRONTO {args.porta}", flush=True)
        parar.wait()
        controller.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
