/**
 * Keys and signatures made once by the reference JDK (java 17): three key pairs (two on secp256r1, one
 * on secp521r1) in their PKCS #8 and X.509 encodings, and each key's ECDSA signatures of MESSAGE (for
 * NONEwithECDSA: of its SHA-256 hash). Made with a program that generated each pair with
 * KeyPairGenerator.getInstance("EC").initialize(new ECGenParameterSpec(curve)) and printed
 * getEncoded() and Signature.sign() in hex.
 */
final class EcFixture {
    private EcFixture() {
    }

    static final String MESSAGE = "kelvra elliptic message";
    static final String[] ALGORITHMS = {"NONEwithECDSA", "SHA1withECDSA", "SHA224withECDSA", "SHA256withECDSA",
        "SHA384withECDSA", "SHA512withECDSA"};

    static final String A_PRIVATE = "3041020100301306072a8648ce3d020106082a8648ce3d03010704273025020101042053f577c31a"
            + "f42e610e75d3dd608390ddf8c8243df61b1016720f829206f0ee06";
    static final String A_PUBLIC = "3059301306072a8648ce3d020106082a8648ce3d03010703420004838ab1d466b72815e55468be03"
            + "8c75d93d55332b7aa233f959a6c2c5c90551be5858696be912cee5c70d01dcfe76120e02a02afe53"
            + "f47564d00eade78c061b19";
    /** Signatures in the order of ALGORITHMS. */
    static final String[] A_SIGNATURES = {
        "3045022100edc7d1092e6338623fcf05fbd288f887741cbfd5a5d7bf90269f6c678ef163f5022032"
            + "d5dbff7ab3a0fc637cca31cde149b9d055a6beb40a845a91afbe25ec349a51",
        "304502210080174b35906ef8653e164699aabf083abc445aa207f2f6a29190222c5ee2e93102202f"
            + "9c08a3f541931f309a13c0831650d041100d2b1a636c984cc7fcbcbbdeaddd",
        "3045022077403770fa624578619d243db06f7162d3511106636ee292a317fe73b2512fdd022100c8"
            + "0f3567d16a362c732304394ce44b7928f2e1bd22d38951d54009cd960061ca",
        "304402200e1f98092512d0b186974bb1fba60b6086447ec9d4b9b870936445e186c12e30022057f4"
            + "0826e36169d303156d3663dd438cfc8d5f68691e58114e1737691963af93",
        "3045022100eb1ade3fdd04672c6cf504655206fd36c4295a758b8b2f98bdbb88dea34f625b022003"
            + "c3df90732cb6c11a45cebd02e5e53b2d093f8c8802fb5d9920e6aa18022053",
        "3045022079759dce526d9f1f7eb30ab4b83ffb2522df21919df03ae40899411ac0721c3e022100ce"
            + "179361eecbe4db914e3e86fe05021471af743b728bc062d9ba9c6d3d017abb",
    };

    static final String B_PRIVATE = "3041020100301306072a8648ce3d020106082a8648ce3d03010704273025020101042042aa3f8105"
            + "9034ac5898c37e3ae0cd11093cf691f261bf429be6f97024614fdb";
    static final String B_PUBLIC = "3059301306072a8648ce3d020106082a8648ce3d03010703420004d0c107972edf72fa33656955e7"
            + "02f1c9fe731ae8da44cfe04888a1c2bdcebccefe6e59138f4599a678d6fff534f63f05d37463f0c2"
            + "e68267bfc2c1921de0194a";
    /** Signatures in the order of ALGORITHMS. */
    static final String[] B_SIGNATURES = {
        "3045022100df8f7ccf93bca38acc0cfc288336e67dd033efbb72ac2983f5f4f02004a09d4f022046"
            + "3ee6916dd68720cf89eaf15ebbbcde7400ccdebad4e790cc0310aaa32845c4",
        "30460221009fee660a80ef485dc3d4b30fe9ef7454fb8ae3960f809c3e61a2292e92b0aa27022100"
            + "b33bb3ab0db4dedb47cf215ae2747d7601cdbccc14228bfa744ae2df6b658204",
        "3044022031644fa20df7d972db70ea6926c70a64546dfed0b95dcdeef9483366e37ea3e302201fba"
            + "625f1940f29fd18cbf0e8ad3786ba03e26c9e4e434ce1daa1bbf1e2088f2",
        "30460221009968d2a70cc44505cf2dbebb1a1250df51247c3661bee5384d568eb416822d19022100"
            + "93e368829f2d2419bebbddfea5e5c862ecd26cb915ffc0737ef9d8e63d89a128",
        "304402201eed99d87489c82fc86e1d7d69f6b0ef24eed6aa24558b4efa985541aa05acae02200725"
            + "10bf6539e925edad164e18c7113bea8ca8ff16b7811977c541c1a222ba45",
        "3045022029ed7449d9e541fd1f91abde4e4211666543abd5e6fba8c033deaa7ba8e2b46e02210089"
            + "e0c76c48621b9b3b860470e8301b45754d914ed93fac5c9b15bce141891d3e",
    };

    static final String P521_PRIVATE = "3060020100301006072a8648ce3d020106052b8104002304493047020101044200c863f9380e5c9b"
            + "56a1846579c85b6ddf287fa0bb43af08eda24ff6d634cdd469b991466dd07276727846f5152e5ec4"
            + "2e1f90bca0c11bf7fdb0dc3e626d88a58fb9";
    static final String P521_PUBLIC = "30819b301006072a8648ce3d020106052b810400230381860004012f88f97b8cbe57ed62f992dd85"
            + "1603460e21f7a051681afa4d87e4bcea775e07ffef5a91220e8bbc3f198afc61c1ef5d55479493f8"
            + "c8c4112453b67b7e220b916c019e951f8b082f1235bba996c3cb29026e688690ba4ea1aa2399857c"
            + "5c54b5ee32acf1001f210df46891c187f64af6112c1c6c583c615335a9bc98cd7e1a805c1a26";
    /** Signatures in the order of ALGORITHMS. */
    static final String[] P521_SIGNATURES = {
        "308188024201acfb74253d8d81337a5fc6b9a9f6e6e9e74d45aea9812f976761b509dcf1baa785c0"
            + "025d7337965f9dbe4555ae9a5b5180c4f4ac6b6bdd76d22dd682c760cadb95024201a514aa425153"
            + "706540bb990400a02339213b9739900c43762c9773f306b6107f524b925fd496ffee091b05633000"
            + "b4bc1a2d5ecceeea975f22e2371ea5d614edc3",
        "308188024200d4ae1e1eeefe53fd6ef7ba4c567884f4d5a5f001170f6d90fb728ed1fded8230f1d9"
            + "0471a1f2f93471af8347df9d73bf3cca9210800629879878f08593ab3a3d54024200c21babaf4669"
            + "7b8c1056f23cde146e74d95fcc45e49990dfd8d1766394b0857184893dee9b6fe4f7d454cbb2f82c"
            + "cced7219031f855c090aa5a8d6b0f1bed9751a",
        "3081880242009865d6ff2ba6ed08cf3b23967079e311e0e462f0c2c14f52ca5e5e2593d4b7bf7b3e"
            + "92f2fbf621fdb0fce71fb223db3e8d4934db296caea7681b23a744fb3b0e8f024200e33d4ad5167d"
            + "1dcf1a66fae04f2fcccbfbe49e846a90200b12b31f51c4122965042cacedaff3a6b9ae61c2e208f6"
            + "8bd0ebfc0fad5945432356b5b95613141eae02",
        "3081880242010ab870b05f030f7cd319ed8df6a4f63f33a98fbb1a5c7d4196c399db51f3713afedc"
            + "52ba0f83d26b8e7be012829dd9d74e67eb02c1c2a93d8d9f6973a9ce93b020024200a3e8e74b2a66"
            + "854ce55287c6d004f5518aaabdb3a808fe34b8c27cfbab1a741f265bb26a30cfe39eafe759c7aaff"
            + "dd39d5f1a1ed112d98d353225ae64a1c87b347",
        "3081880242019776d37cbbc3b6ca0c93b2c55f137923b227ef704deff8c73ca5ed2f16122920d703"
            + "628adda70f36cba47b51d0e4c1e387747b2d1f366f067dd264b0e9cc7fb74902420116da0e85844f"
            + "5ee2d29e463ff0e029d120bfbc39ade9b7ee90f9b2a60beca9c1e23555e6dc1a9d3aca8cd65f283e"
            + "22e189b9f0a6de1316a4f7f8bfffa3d0173fc5",
        "308188024200fb17c8a918669da75e728b612416a402cc9865946052c2798d2dcd587b50174e32d0"
            + "a5a531b50115b14a622d6abc0d4dfc044c064c6cffecd859dcb352665622f60242014b2068dfb86c"
            + "6631c70561b4a322321143c9e0c03ff5baf7bceb6df574bfd7169f09f57c0cb90ee05bbc99ae18d4"
            + "ff8a2f41c94c3d3d5aff6e240d4f3f170bc763",
    };
}
