import java.util.Base64;

/**
 * Key stores written by other implementations, with throwaway RSA-1024 keys made for this test.
 * JDK_JKS came from the JDK's keytool (store password "storepw1", key password "keypw22"):
 *   keytool -genkeypair -alias Signer -keyalg RSA -keysize 1024 -dname "CN=Test Signer, O=Example" \
 *       -validity 3650 -startdate 2026/01/01 -keystore store.jks -storetype jks -storepass storepw1 -keypass keypw22
 *   keytool -exportcert -alias signer -keystore store.jks -storepass storepw1 -file signer.cer
 *   keytool -importcert -noprompt -alias trustedca -file signer.cer -keystore store.jks -storepass storepw1
 * VM_JKS was written by this VM's class library from that store's entries: the key as "Written Key"
 * (key password "vmkeypw"), the certificate as "written-ca", stored with the password "vmstorepw". The
 * JDK loading it (the comparison run of this program) shows the format is the JDK's.
 */
final class JksFixture {
    private JksFixture() {
    }

    static byte[] jdkJks() {
        return Base64.getDecoder().decode(JDK_JKS);
    }

    static byte[] vmJks() {
        return Base64.getDecoder().decode(VM_JKS);
    }

    private static final String VM_JKS =
            "/u3+7QAAAAIAAAACAAAAAQALd3JpdHRlbiBrZXkAAAGies+irQAAArgwggK0MAwGCisGAQQBKgIRAQEEggKiNHE9RJj5qPgt" +
            "bA55G8A6KDhExk08Fht/0V+hOH4WbRtE53kM1UWaBsm6jOQ4y2Sjkof+2q0wsXer4Y2KkumhDrALRpNjO92Q3zjGI0W6Yc5D" +
            "Isuy0e8hXx23JI8xlrpsP5DLBTIm9MsYrwfEtEFF7e5bLdLYVcyZX7XALWb4ZWiShWSlx80rPy5areOIsTFsgpUvoCx4KDYk" +
            "oqxX7D18qbSw7M+djtqrOnEYe5jHdWRjI4VJ2tO577ol6fDKh3tOJSVR2zGBiN8aRxH1hRKTI1TioTc3hpup42hwldMqPmEq" +
            "WRAeOroNwZl0AS8dklWPnMUbZrlSeo/NI7IV5tM75nrKWznly3+dj0PFJ3e/GscIjq51S/pBu+v2UvnBkW3eihMpMEc0iS14" +
            "BkXPBvyifsxt6tMu9K4gCFNUYg81PEF2WdV1heN/UBpEneFltHt+UJA47VweAKy28A0hLCAX99sJrI4kmP566lXY0geXVec/" +
            "qtdZVSfNjL4F0HQQmXdW1CNYa92Y5FbBD+RJ4qhCQSCAtAhuVVZFczI2C5zCp/TjpwUvmqgBSzqXkf27oDFy5JNnGFDE/dA5" +
            "AoXa/rvwp0x0LgH7X4Lrm0nhIC4Ew2cB2nRy7FbJLG24bVRgf3qZpKLRw67iZiwfdlQhcU0degk/4oTqUOYYDo9tTixI7JEX" +
            "rSybr2OKqyGzmCPZu2QlN24QUxxr5Xv1i400IFpHZiv3ezXyunyG4uOhS6fgeZd9ZjrzmGWaXcWqDNS0/OQWqyTgYrDlbLzx" +
            "PxZIqnako0seuPIQgfXNzA89jN1j6Gt0UerNdobAyfo4zj+VQAP5x1wuCykM/VZrkUEYc+b7uAcMW41h6fDE01Zn1DGdE1wE" +
            "KUSIlXMRWgm3mnxo4+dMSLIAAAABAAVYLjUwOQAAAfIwggHuMIIBV6ADAgECAgg/GGsR/meA4DANBgkqhkiG9w0BAQsFADAo" +
            "MRAwDgYDVQQKEwdFeGFtcGxlMRQwEgYDVQQDEwtUZXN0IFNpZ25lcjAeFw0yNjAxMDExNzI0MTVaFw0zNTEyMzAxNzI0MTVa" +
            "MCgxEDAOBgNVBAoTB0V4YW1wbGUxFDASBgNVBAMTC1Rlc3QgU2lnbmVyMIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQCI" +
            "Y+ynECdy4xKTw8Hcis4ZxW2fJIQ3s08ggXk3Kzn9g5oAMWGabJD/lXu0fjRiM3BxDd9NTtaWjPgW4ub1Cszwo2MfQ9JWAjUd" +
            "9ShsZ+I/713JBwBf3Yw4UahJLFqacw02ZrdXMZagxoAwxtTMEgAJGRU55SINt5S2PaneCaQuLQIDAQABoyEwHzAdBgNVHQ4E" +
            "FgQUIjsk29upvyDHNrDfDYkE6UgzJQowDQYJKoZIhvcNAQELBQADgYEAYqiFzf61fTTBbyomSZngHvc+MxKg4uXQVRcTCXog" +
            "MxdQd+f9Eub4gKShNyxk5NIu/7R9Vzyq5crcOPsiCnhlmPbvC+U/oTF3B6oeczyE8BtHtzUmdGM5ITHcECr7N/2fwW017chb" +
            "O9C0D7R96//SgvgYX/Aw/iqVR/SbEEt8Zx4AAAACAAp3cml0dGVuLWNhAAABonrPouAABVguNTA5AAAB8jCCAe4wggFXoAMC" +
            "AQICCD8YaxH+Z4DgMA0GCSqGSIb3DQEBCwUAMCgxEDAOBgNVBAoTB0V4YW1wbGUxFDASBgNVBAMTC1Rlc3QgU2lnbmVyMB4X" +
            "DTI2MDEwMTE3MjQxNVoXDTM1MTIzMDE3MjQxNVowKDEQMA4GA1UEChMHRXhhbXBsZTEUMBIGA1UEAxMLVGVzdCBTaWduZXIw" +
            "gZ8wDQYJKoZIhvcNAQEBBQADgY0AMIGJAoGBAIhj7KcQJ3LjEpPDwdyKzhnFbZ8khDezTyCBeTcrOf2DmgAxYZpskP+Ve7R+" +
            "NGIzcHEN301O1paM+Bbi5vUKzPCjYx9D0lYCNR31KGxn4j/vXckHAF/djDhRqEksWppzDTZmt1cxlqDGgDDG1MwSAAkZFTnl" +
            "Ig23lLY9qd4JpC4tAgMBAAGjITAfMB0GA1UdDgQWBBQiOyTb26m/IMc2sN8NiQTpSDMlCjANBgkqhkiG9w0BAQsFAAOBgQBi" +
            "qIXN/rV9NMFvKiZJmeAe9z4zEqDi5dBVFxMJeiAzF1B35/0S5viApKE3LGTk0i7/tH1XPKrlytw4+yIKeGWY9u8L5T+hMXcH" +
            "qh5zPITwG0e3NSZ0YzkhMdwQKvs3/Z/BbTXtyFs70LQPtH3r/9KC+Bhf8DD+KpVH9JsQS3xnHo8AoNTSji5uycH4OImOjRPF" +
            "fSRa";

    private static final String JDK_JKS =
            "/u3+7QAAAAIAAAACAAAAAgAJdHJ1c3RlZGNhAAABonq74Z8ABVguNTA5AAAB8jCCAe4wggFXoAMCAQICCD8YaxH+Z4DgMA0G" +
            "CSqGSIb3DQEBCwUAMCgxEDAOBgNVBAoTB0V4YW1wbGUxFDASBgNVBAMTC1Rlc3QgU2lnbmVyMB4XDTI2MDEwMTE3MjQxNVoX" +
            "DTM1MTIzMDE3MjQxNVowKDEQMA4GA1UEChMHRXhhbXBsZTEUMBIGA1UEAxMLVGVzdCBTaWduZXIwgZ8wDQYJKoZIhvcNAQEB" +
            "BQADgY0AMIGJAoGBAIhj7KcQJ3LjEpPDwdyKzhnFbZ8khDezTyCBeTcrOf2DmgAxYZpskP+Ve7R+NGIzcHEN301O1paM+Bbi" +
            "5vUKzPCjYx9D0lYCNR31KGxn4j/vXckHAF/djDhRqEksWppzDTZmt1cxlqDGgDDG1MwSAAkZFTnlIg23lLY9qd4JpC4tAgMB" +
            "AAGjITAfMB0GA1UdDgQWBBQiOyTb26m/IMc2sN8NiQTpSDMlCjANBgkqhkiG9w0BAQsFAAOBgQBiqIXN/rV9NMFvKiZJmeAe" +
            "9z4zEqDi5dBVFxMJeiAzF1B35/0S5viApKE3LGTk0i7/tH1XPKrlytw4+yIKeGWY9u8L5T+hMXcHqh5zPITwG0e3NSZ0Yzkh" +
            "MdwQKvs3/Z/BbTXtyFs70LQPtH3r/9KC+Bhf8DD+KpVH9JsQS3xnHgAAAAEABnNpZ25lcgAAAaJ6u8gTAAACuDCCArQwDAYK" +
            "KwYBBAEqAhEBAQSCAqKgrFxZqQ5vGbxgfMMnF0HJNykYLou3buea7kdxRNLSm42h66BiTUXyquAs6B1li25zMnV6uxWSe0Sx" +
            "UZVBvJ7R3uVnR/RLmLFYk6j7v//pNehoX7ICnhpkfkLpgC4hXhFb3iNWxYRbHM3xyPznEyaTGuKQ+wUKAPqJLGnMeN1Y5qgi" +
            "R3DK03o4jt6s+Dq0qxTN+tnZj9v9lZKel55i6buM1AqZGAVnLVNNN5ctXQ3Z+RUeorDhDer0w9JCspc3RsyHfPMnKsSYxd9U" +
            "ZOoGEzarY7wlEK+S2oqxt2e0xxXfbpT4tb8EMklIZQdWzCWJv89pS3fQND4otdXZPa0FWflo3k60MYVaifuvNDSFZsjLtYU1" +
            "2TQMOoysXjHAqeVlX+4alsCRGMyrUtc0Ky3xquzJ9ihybGkG6uhHrIa+lHhZlyEHcB6f0c2Dsh0SDgmZur/2N65mZjvyXata" +
            "9t+Y15RB71ER4jXjPA9pQXhSOBcwSMPZjHFc0jcMbvAJyio++M3jcW2j4QhMuGEyDpvFHCmGu7xa8NIfCvqA0pGzGVGnVTDR" +
            "lo39IGaeLDjZvTgVYelcfNkuSxFTxSo5qqGb3Qi5gVwD2mKu5gbIFBstprWn36UPL9jky2afuvqUOlIjUYWVfY76kBDqniKK" +
            "cPW0TzEbIwkBOR9a6Vjd/UaUhfUFXxLvmBWK6cdXIVurPteP/lox0NXTx70KTKO3GEYeOTLo/qH+DK6531JkM337E6Buv4dP" +
            "rxJcBsoG4xa981gwMI9wPEuCU746p9M8rU/m7NgSHNUebGSfDHsKKbm54UJcFqTOU4cfi4bD7UrmzvK0LsRVXS1B0MSczRnf" +
            "5b8RGiXQHFrO0B3/XhX/3W5+vPE8JRVACfzukKgZ5hW/kURSQ1G0FQAAAAEABVguNTA5AAAB8jCCAe4wggFXoAMCAQICCD8Y" +
            "axH+Z4DgMA0GCSqGSIb3DQEBCwUAMCgxEDAOBgNVBAoTB0V4YW1wbGUxFDASBgNVBAMTC1Rlc3QgU2lnbmVyMB4XDTI2MDEw" +
            "MTE3MjQxNVoXDTM1MTIzMDE3MjQxNVowKDEQMA4GA1UEChMHRXhhbXBsZTEUMBIGA1UEAxMLVGVzdCBTaWduZXIwgZ8wDQYJ" +
            "KoZIhvcNAQEBBQADgY0AMIGJAoGBAIhj7KcQJ3LjEpPDwdyKzhnFbZ8khDezTyCBeTcrOf2DmgAxYZpskP+Ve7R+NGIzcHEN" +
            "301O1paM+Bbi5vUKzPCjYx9D0lYCNR31KGxn4j/vXckHAF/djDhRqEksWppzDTZmt1cxlqDGgDDG1MwSAAkZFTnlIg23lLY9" +
            "qd4JpC4tAgMBAAGjITAfMB0GA1UdDgQWBBQiOyTb26m/IMc2sN8NiQTpSDMlCjANBgkqhkiG9w0BAQsFAAOBgQBiqIXN/rV9" +
            "NMFvKiZJmeAe9z4zEqDi5dBVFxMJeiAzF1B35/0S5viApKE3LGTk0i7/tH1XPKrlytw4+yIKeGWY9u8L5T+hMXcHqh5zPITw" +
            "G0e3NSZ0YzkhMdwQKvs3/Z/BbTXtyFs70LQPtH3r/9KC+Bhf8DD+KpVH9JsQS3xnHsnj4NoX7KRHVuGJo+P5t0squrwy";
}
