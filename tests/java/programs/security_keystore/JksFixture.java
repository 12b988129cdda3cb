import java.util.Base64;

/**
 * Key stores written by other implementations, with throwaway RSA-1024 keys made for this test.
 * JDK_JKS came from the JDK's keytool (store password "storepw1", key password "keypw22"):
 *   keytool -genkeypair -alias Signer -keyalg RSA -keysize 1024 -dname "CN=Test Signer, O=Example" \
 *       -validity 3650 -startdate 2026/01/01 -keystore store.jks -storetype jks -storepass storepw1 -keypass keypw22
 *   keytool -exportcert -alias signer -keystore store.jks -storepass storepw1 -file signer.cer
 *   keytool -importcert -noprompt -alias trustedca -file signer.cer -keystore store.jks -storepass storepw1
 */
final class JksFixture {
    private JksFixture() {
    }

    static byte[] jdkJks() {
        return Base64.getDecoder().decode(JDK_JKS);
    }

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
