#!/usr/bin/env bash
# Makes the test certificates of the loopback servers once; the files are kept in the
# repository, so the tests need no openssl. Run again only to replace them:
#   ca.pem                       the test CA that the clients are given to trust
#   server.pem, server.key       127.0.0.1 and localhost, signed by the test CA
#   fremd.pem, fremd.key         127.0.0.1 and localhost, signed by a CA nobody trusts
#   anderer-name.pem, .key       signed by the test CA for another host name only
set -euo pipefail
cd "$(dirname "$0")"
tage=36500
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

schluessel() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1"; }

ca() { # <key> <cert> <name>
  schluessel "$1"
  openssl req -x509 -new -key "$1" -out "$2" -days "$tage" -subj "/CN=$3" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
}

server() { # <ca key> <ca cert> <key> <cert> <name> <subjectAltName>
  schluessel "$3"
  openssl req -new -key "$3" -out "$tmp/anfrage.csr" -subj "/CN=$5"
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$6" \
    >"$tmp/erweiterungen.cnf"
  openssl x509 -req -in "$tmp/anfrage.csr" -CA "$2" -CAkey "$1" -CAcreateserial -CAserial "$tmp/serial" \
    -out "$4" -days "$tage" -extfile "$tmp/erweiterungen.cnf"
}

ca "$tmp/ca.key" ca.pem "Hitzewacht Test-CA"
server "$tmp/ca.key" ca.pem server.key server.pem "127.0.0.1" "IP:127.0.0.1,DNS:localhost"
server "$tmp/ca.key" ca.pem anderer-name.key anderer-name.pem "anderer.name.invalid" "DNS:anderer.name.invalid"
ca "$tmp/fremd-ca.key" "$tmp/fremd-ca.pem" "Fremde Test-CA"
server "$tmp/fremd-ca.key" "$tmp/fremd-ca.pem" fremd.key fremd.pem "127.0.0.1" "IP:127.0.0.1,DNS:localhost"
